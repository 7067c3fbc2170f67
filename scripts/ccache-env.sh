# Sourced by the build commands: how they use the compiler cache (when the build finds ccache).
# Fresh clones in other folders (CI makes one per run) reuse the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# A unit not in the cache is hashed from the dependency file the compiler writes anyway (-MD) instead of
# being preprocessed once more before it is compiled: a tenth of every compile of a cold cache.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}

/*
 * Answers the requests reaching a loopback server as an archive would, from objects kept in
 * memory. The constructor installs a reply on the server that passes each request to
 * State::Answer, which counts it, applies any scheduled failure and otherwise runs the handler for
 * its operation. Handlers read XML documents from the request's members, look up or change objects
 * and links, and return an XML answer; a Refusal thrown on the way becomes an answer with its
 * code. The public methods fill the same state, schedule failures and report what the calls left
 * behind, all under one mutex.
 */
#include "TarvosServer/FakeArchive.h"

#include "TarvosServer/LoopbackServer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <utility>

namespace Platform::TarvosServer {

namespace {

// Used for whatever a known operation can't accept: an unknown identifier, an object of the wrong
// kind, a missing parameter, an unknown filter or a link that does or doesn't exist already.
constexpr int UnknownCode = 1;
// Used only when no handler is registered under the operation's name.
constexpr int UnsupportedCode = 2;

// A refusal of the call being answered: its status code and message.
struct Refusal {
    // Handlers and their helpers throw this as an exception, and State::Answer is the one place
    // that catches it. Code that can throw it must therefore run below Answer, not directly from a
    // public method.
    int code;
    std::string message;
};

// One entry of a document: the name of the element under the root, then the key and value of a
// parameter element inside it. The name of the root itself is not kept or checked.
struct Parameter {
    std::string section;
    std::string key;
    std::string value;
};

// The parameters of a document in document order, read as the client writes them: a `value` attribute, or
// a CDATA child for a value that begins with "<".
std::vector<Parameter> ParametersOf(const std::string& text) {
    std::vector<Parameter> parameters;
    pugi::xml_document document;
    // Empty or malformed text gives no parameters instead of an error, so a request with a broken
    // document is refused later, when a required parameter turns out to be missing.
    if (text.empty() || !document.load_buffer(text.data(), text.size()))
        return parameters;
    for (pugi::xml_node section : document.document_element().children()) {
        for (pugi::xml_node parameter : section.children("parameter")) {
            // A parameter without children gives a null node here, whose type is not CDATA, so the
            // attribute is read; a missing attribute reads as an empty string.
            const pugi::xml_node content = parameter.first_child();
            const std::string value =
                content.type() == pugi::node_cdata ? content.value() : parameter.attribute("value").value();
            parameters.push_back({section.name(), parameter.attribute("key").value(), value});
        }
    }
    return parameters;
}

// Takes the first match in document order, unlike FakeArchive::Value, which takes the last. An
// absent parameter and an empty one both give an empty string, so callers can't tell them apart.
std::string ParameterOf(const std::string& text, const std::string& section, const std::string& key) {
    for (const Parameter& parameter : ParametersOf(text)) {
        if (parameter.section == section && parameter.key == key)
            return parameter.value;
    }
    return std::string();
}

// The answer document: the root with its status first, then the sections in the order first given.
class AnswerDocument {
public:
    // The status is appended before any section can be added, which is what keeps it first under
    // the root.
    AnswerDocument(int code, const std::string& message) {
        m_Root = m_Document.append_child("vantel");
        m_Root.append_attribute("type") = "answer";
        m_Root.append_attribute("version") = "1.0";
        pugi::xml_node status = m_Root.append_child("status");
        status.append_attribute("code") = code;
        status.append_attribute("message") = message.c_str();
    }

    // Parameters of one section gather under a single element even when other sections come
    // between them: adding to "image", "study" and "image" again gives two elements, the first
    // with two parameters. Keys may repeat, which the identifier lists rely on.
    void Add(const std::string& section, const std::string& key, const std::string& value) {
        pugi::xml_node node = m_Root.child(section.c_str());
        if (!node)
            node = m_Root.append_child(section.c_str());
        pugi::xml_node parameter = node.append_child("parameter");
        parameter.append_attribute("key") = key.c_str();
        // Mirrors the reading in ParametersOf, so a value that is itself XML goes out the same way
        // it came in. Change both together. The empty check comes first because there may be no
        // first character to look at.
        if (!value.empty() && value[0] == '<')
            parameter.append_child(pugi::node_cdata).set_value(value.c_str());
        else
            parameter.append_attribute("value") = value.c_str();
    }

    // Every parameter of a stored document, except the sections left out.
    void AddDocument(const std::string& text, const std::string& leftOut = std::string()) {
        for (const Parameter& parameter : ParametersOf(text)) {
            if (parameter.section != leftOut)
                Add(parameter.section, parameter.key, parameter.value);
        }
    }

    // Gives the document without an XML declaration, indented by tabs.
    std::string Text() const {
        std::ostringstream out;
        m_Document.save(out, "\t", pugi::format_indent | pugi::format_no_declaration);
        return out.str();
    }

private:
    pugi::xml_document m_Document;
    // A handle to a node owned by m_Document, valid only as long as that document lives.
    pugi::xml_node m_Root;
};

// The conversion through unsigned char matters: std::tolower has undefined behaviour for negative
// values, which a plain char may hold for bytes outside ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives the text of the first member with that name. A missing member reads as empty, so a handler
// that passes it on to Find refuses the call because no object has that identifier.
std::string MemberOf(const RecordedRequest& request, const std::string& name) {
    for (const RecordedRequest::Member& member : request.members) {
        if (member.name == name)
            return member.text;
    }
    return std::string();
}

} // namespace

// Everything the archive knows, shared by the public object and the reply installed on the server.
// Apart from Answer, which locks for itself, the methods here expect the mutex to be held already.
struct FakeArchive::State {
    struct Object {
        std::string kind;
        // For a patient this is its own identifier, so that whatever is made under it can copy
        // this field without asking for the parent's kind.
        std::string patient;
        // Set for volumes only. A volume belongs to its study through this field, not through a
        // link, so it is not among the study's children.
        std::string study;
        // Set for presentation states only; they are found through this field and not through
        // links.
        std::string image;
        // Has a meaning for analyses and presentation states. SetCurrentAnalysis keeps it to one
        // analysis per volume, while presentation states carry the flag they were created with.
        bool current = false;
        // The last whole description given; the get operations answer it.
        std::string document;
        // Every parameter given in any document, in order; a reader takes the last of a key.
        std::vector<Parameter> values;
        // The images of a cross section by role, filled by SetCrossSectionImages alone. An empty
        // one is left out of the answer.
        std::string slice, firstLocalizer, secondLocalizer;
    };
    // A refusal bound to one call by the operation's name and its absolute number, counted from 1.
    struct Scheduled {
        std::string operation;
        int call;
        Refusal refusal;
    };

    // Guards every field below. It is not recursive and Answer holds it while a handler runs, so a
    // handler must work on the State directly; calling a public method of FakeArchive from there
    // would lock it twice.
    mutable std::mutex mutex;
    // References to the objects stay valid while others are added, as std::map doesn't move its
    // elements; they end when the object is removed. Its keys are sorted, which is why the order
    // of creation is kept apart.
    std::map<std::string, Object> objects;
    // Identifiers in the order made, so that listings follow it.
    std::vector<std::string> order;
    // Parent first, child second, in the order linked. Both ends are plain identifiers, so a link
    // can name something that is not in objects; the listings skip such ends.
    std::vector<std::pair<std::string, std::string>> links;
    // How often each operation has arrived, including calls that were refused or got no answer.
    // The counts only grow, so a call number never comes up twice and a scheduled failure strikes
    // at most once without being removed.
    std::map<std::string, int> calls;
    std::vector<std::string> callLog;
    std::vector<Scheduled> refusals;
    // Calls (operation, its count) that are received and never answered.
    std::vector<std::pair<std::string, int>> silences;
    // The calls (operation and number) carried out without an answer.
    std::vector<std::pair<std::string, int>> unanswered;
    // The calls (operation and number) answered by an HTTP error status, with that status.
    std::map<std::pair<std::string, int>, int> httpErrors;
    int successCode = 0;
    // Shared by all kinds and advanced only when an identifier has to be made up.
    int next = 0;
    // Calls still answered before the archive stops answering; negative while it answers every call.
    int answersLeft = -1;

    // Registers an object in both objects and order, which must hold the same identifiers. With no
    // identifier given, one is made from the kind and the common counter: a patient and then a
    // study made this way are "patient-1" and "study-2".
    std::string NewObject(const std::string& kind, const std::string& id) {
        const std::string name = id.empty() ? Lower(kind) + "-" + std::to_string(++next) : id;
        objects[name].kind = kind;
        order.push_back(name);
        return name;
    }

    // The object of that kind (any kind when empty); refused when there is none.
    Object& Find(const std::string& id, const std::string& kind = std::string()) {
        // Uses find and not the index operator, which would create the very object that is being
        // asked for.
        const auto found = objects.find(id);
        if (found == objects.end() || (!kind.empty() && found->second.kind != kind))
            throw Refusal{UnknownCode, "No " + (kind.empty() ? std::string("instance") : kind) + " " + id};
        return found->second;
    }

    // Refuses the call when the parameter is absent or empty. Handlers use it before they change
    // anything, so a refused call leaves the objects and links as they were.
    static std::string Required(const std::string& text, const std::string& section, const std::string& key) {
        const std::string value = ParameterOf(text, section, key);
        if (value.empty())
            throw Refusal{UnknownCode, "Missing " + section + "/" + key};
        return value;
    }

    // Keeps the parameters of each document behind the earlier ones. A whole document also
    // replaces the description that is answered; a partial one leaves that alone and shows up only
    // in values. A key dropped from a later whole document thus disappears from the answers but
    // keeps its old value in Value.
    void Store(Object& object, const std::string& document, bool whole) {
        if (whole)
            object.document = document;
        for (const Parameter& parameter : ParametersOf(document))
            object.values.push_back(parameter);
    }

    // Looks at one direction only: a link from A to B says nothing about one from B to A.
    bool Linked(const std::string& parent, const std::string& child) const {
        return std::find(links.begin(), links.end(), std::make_pair(parent, child)) != links.end();
    }

    // Follows the order of linking, not of creation. The existence check comes before the kind is
    // read because at would throw for an end that is not in objects.
    std::vector<std::string> ChildrenOf(const std::string& parent,
                                        const std::string& kind = std::string()) const {
        std::vector<std::string> children;
        for (const auto& [from, to] : links) {
            if (from == parent && objects.count(to) != 0 && (kind.empty() || objects.at(to).kind == kind))
                children.push_back(to);
        }
        return children;
    }

    std::vector<std::string> ParentsOf(const std::string& child) const {
        std::vector<std::string> parents;
        for (const auto& [from, to] : links) {
            if (to == child && objects.count(from) != 0)
                parents.push_back(from);
        }
        return parents;
    }

    // Drops the object, its place in the order and every link at either end, but not the objects
    // it was linked with. The identifier must be the caller's own copy: a reference into one of
    // these containers would be gone after the first erase.
    void Remove(const std::string& id) {
        objects.erase(id);
        order.erase(std::remove(order.begin(), order.end(), id), order.end());
        links.erase(std::remove_if(links.begin(), links.end(),
                                   [&](const auto& link) { return link.first == id || link.second == id; }),
                    links.end());
    }

    // Clears the flag on all analyses of every parent, this one included, so setting it has to
    // come last. Analyses of other volumes keep theirs.
    void SetCurrentAnalysis(const std::string& analysis) {
        for (const std::string& volume : ParentsOf(analysis)) {
            for (const std::string& sibling : ChildrenOf(volume, "Analysis3D"))
                objects[sibling].current = false;
        }
        objects[analysis].current = true;
    }

    // The code is read when the answer is built, so a changed success code applies from the next
    // answer on.
    AnswerDocument Success() const { return AnswerDocument(successCode, "OK"); }

    // One list parameter per identifier.
    std::string List(const std::string& section, const std::vector<std::string>& ids) const {
        AnswerDocument answer = Success();
        for (const std::string& id : ids)
            answer.Add(section, "internal_id", id);
        return answer.Text();
    }

    std::string One(const std::string& section, const std::string& id) const { return List(section, {id}); }

    // Rebuilds the answer from the parameters of the stored description, so only sections and
    // their parameters survive, under a fresh root and status.
    std::string Described(const Object& object, const std::string& leftOut = std::string()) const {
        AnswerDocument answer = Success();
        answer.AddDocument(object.document, leftOut);
        return answer.Text();
    }

    using Handler = std::function<std::string(State&, const RecordedRequest&)>;
    static const std::map<std::string, Handler>& Handlers();

    // The answer to the request; none once the archive stopped answering, none with `silent` set for a
    // call that is to go unanswered, and none with `httpStatus` set for one answered by an HTTP error.
    std::optional<std::string> Answer(const RecordedRequest& request, bool& silent, int& httpStatus) {
        std::lock_guard<std::mutex> lock(mutex);
        const std::string& operation = request.operation;
        // Logged and counted before any decision, so that calls which fail or go unanswered are
        // still seen by Calls and CallLog and move the numbers on.
        callLog.push_back(operation);
        const int call = ++calls[operation];
        silent = std::find(silences.begin(), silences.end(), std::make_pair(operation, call)) != silences.end();
        const auto error = httpErrors.find(std::make_pair(operation, call));
        httpStatus = error != httpErrors.end() ? error->second : 0;
        // The handler has not run at this point, so these calls change no object, and they don't
        // use up one of the answers left.
        if (silent || httpStatus != 0 || answersLeft == 0)
            return std::nullopt;
        // With two answers left, the next two calls take the count to 1 and then 0, and the third
        // finds 0 above and gets nothing. Refused calls use up an answer too; a negative count is
        // never touched.
        if (answersLeft > 0)
            --answersLeft;
        try {
            // Checked before the handler is looked up, so even an operation that is not supported
            // can be refused with a chosen code, and a refused call changes nothing. If several
            // refusals are set for the same call, the first one scheduled wins.
            for (const Scheduled& scheduled : refusals) {
                if (scheduled.operation == operation && scheduled.call == call)
                    throw scheduled.refusal;
            }
            const auto handler = Handlers().find(operation);
            if (handler == Handlers().end())
                throw Refusal{UnsupportedCode, "Unsupported operation " + operation};
            std::string answer = handler->second(*this, request);
            // Checked only after the handler has run: the change is made and the client just
            // doesn't hear of it. A call that the handler refuses leaves by the exception instead,
            // so its refusal is still answered.
            if (std::find(unanswered.begin(), unanswered.end(), std::make_pair(operation, call)) !=
                unanswered.end())
                return std::nullopt;
            return answer;
        } catch (const Refusal& refusal) {
            // Carries the refusal's own code; the configured success code plays no part.
            return AnswerDocument(refusal.code, refusal.message).Text();
        }
    }
};

const std::map<std::string, FakeArchive::State::Handler>& FakeArchive::State::Handlers() {
    using Request = const RecordedRequest&;
    // Built once and shared by every archive. The handlers therefore capture nothing and get the
    // state they work on as an argument.
    static const std::map<std::string, Handler> handlers = {
        // Volumes.
        {"getVolumeInfo",
         [](State& s, Request r) {
             const std::string filter = MemberOf(r, "xmlVolumeInfoFilter");
             const Object& volume = s.Find(Required(filter, "volume", "internal_id"), "Volume");
             // Thumbnails only: the slices' paths stay out of the answer.
             const bool all = ParameterOf(filter, "volume", "path_type") == "all";
             // Any path type other than exactly "all", including none, drops the section with the
             // paths.
             return s.Described(volume, all ? std::string() : "slices_path_list");
         }},
        {"getStudyUID",
         [](State& s, Request r) {
             return s.One("study", s.Find(MemberOf(r, "volumeUID"), "Volume").study);
         }},
        {"deleteVolume",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "volumeUID");
             // Only for its refusal: Remove itself takes an unknown identifier, or one of another
             // kind, without complaint.
             s.Find(id, "Volume");
             s.Remove(id);
             return s.Success().Text();
         }},
        {"createVolume",
         [](State& s, Request r) {
             const std::string study = MemberOf(r, "p01_studyUID");
             // Looked up before the volume is made, so an unknown study leaves no half-filled
             // volume behind. The patient is copied from the study and not read from the document.
             const std::string patient = s.Find(study, "Study").patient;
             const std::string id = s.NewObject("Volume", std::string());
             Object& volume = s.objects[id];
             volume.study = study;
             volume.patient = patient;
             s.Store(volume, MemberOf(r, "p02_xmlVolumeCompleteInfo"), true);
             return s.One("volume", id);
         }},
        {"listAnalyses3DOfVolume",
         [](State& s, Request r) {
             const std::string volume = MemberOf(r, "p01_volumeUID");
             s.Find(volume, "Volume");
             const std::string criteria = MemberOf(r, "p02_filterCriteria");
             if (criteria != "all" && criteria != "current")
                 throw Refusal{UnknownCode, "Unknown filter criteria " + criteria};
             std::vector<std::string> analyses = s.ChildrenOf(volume, "Analysis3D");
             // The list is narrowed after the criteria were checked, so an unknown word is refused
             // even for a volume without analyses.
             if (criteria == "current")
                 analyses.erase(std::remove_if(analyses.begin(), analyses.end(),
                                               [&](const std::string& id) { return !s.objects[id].current; }),
                                analyses.end());
             return s.List("analysis3d", analyses);
         }},
        // Instances, studies, patients and links.
        {"getInstanceInfo",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "instanceInternalID");
             // No kind is given, so this answers for any object, a patient included, whose patient
             // is itself.
             const Object& object = s.Find(id);
             AnswerDocument answer = s.Success();
             answer.Add("instance", "internal_id", id);
             answer.Add("instance", "object_type", object.kind);
             answer.Add("instance", "patient_internal_id", object.patient);
             return answer.Text();
         }},
        {"createStudy",
         [](State& s, Request r) {
             const std::string info = MemberOf(r, "studyInfo");
             const std::string patient = Required(info, "study", "patient_internal_id");
             s.Find(patient, "Patient");
             const std::string id = s.NewObject("Study", std::string());
             s.objects[id].patient = patient;
             s.Store(s.objects[id], info, true);
             return s.One("study", id);
         }},
        {"listObjects",
         [](State& s, Request r) {
             const std::string filter = MemberOf(r, "filter");
             const std::string patient = Required(filter, "filter", "patient_internal_id");
             s.Find(patient, "Patient");
             // Kinds are compared in lower case, so "Volume" and "volume" ask for the same. The
             // lower-case form also names the section of the answer.
             const std::string type = Lower(ParameterOf(filter, "filter", "type"));
             std::vector<std::string> found;
             for (const std::string& id : s.order) {
                 const Object& object = s.objects[id];
                 // Goes by the patient field, not by links. Presentation states made by
                 // createPresentationState or AddPresentationState have no patient and so don't
                 // appear.
                 if (object.patient == patient && Lower(object.kind) == type)
                     found.push_back(id);
             }
             return s.List(type, found);
         }},
        {"listInstances",
         [](State& s, Request r) {
             const std::string filter = MemberOf(r, "listFilter");
             const std::string parent = Required(filter, "filter", "parent_instance_internal_id");
             s.Find(parent);
             const std::string type = Lower(ParameterOf(filter, "filter", "child_instance_type"));
             std::vector<std::string> children;
             for (const std::string& child : s.ChildrenOf(parent)) {
                 // Without a type, children of every kind are listed.
                 if (type.empty() || Lower(s.objects[child].kind) == type)
                     children.push_back(child);
             }
             return s.List("instance", children);
         }},
        {"listLinkedInstance",
         [](State& s, Request r) {
             const std::string filter = MemberOf(r, "listFilter");
             const std::string current = Required(filter, "filter", "current_instance_internal_id");
             s.Find(current);
             const std::string linkType = ParameterOf(filter, "filter", "link_type");
             const std::string type = Lower(ParameterOf(filter, "filter", "instance_type"));
             std::vector<std::string> linked;
             if (linkType == "parents") {
                 linked = s.ParentsOf(current);
             } else if (linkType == "children") {
                 linked = s.ChildrenOf(current);
             } else if (linkType == "sibling") {
                 // Instances linked with this one either way.
                 for (const auto& [from, to] : s.links) {
                     // With links from A to B and from C to A, asking for A gives B and C. The
                     // second test is an alternative to the first, so an object linked with itself
                     // is listed once per link.
                     if (from == current && s.objects.count(to) != 0)
                         linked.push_back(to);
                     else if (to == current && s.objects.count(from) != 0)
                         linked.push_back(from);
                 }
             } else {
                 throw Refusal{UnknownCode, "Unknown link type " + linkType};
             }
             // Applied after the link type has picked the instances, so it works the same for all
             // three; an empty type keeps them all.
             if (!type.empty())
                 linked.erase(
                     std::remove_if(linked.begin(), linked.end(),
                                    [&](const std::string& id) { return Lower(s.objects[id].kind) != type; }),
                     linked.end());
             return s.List("instance", linked);
         }},
        {"linkInstance",
         [](State& s, Request r) {
             const std::string info = MemberOf(r, "linkInformation");
             const std::string parent = Required(info, "link_information", "parent_instance_internal_id");
             const std::string child = Required(info, "link_information", "child_instance_internal_id");
             s.Find(parent);
             s.Find(child);
             // Only the same direction counts as a duplicate, so the reverse link can still be
             // made.
             if (s.Linked(parent, child))
                 throw Refusal{UnknownCode, "Already linked"};
             s.links.emplace_back(parent, child);
             return s.Success().Text();
         }},
        {"unlinkInstance",
         [](State& s, Request r) {
             const std::string info = MemberOf(r, "unlinkInformation");
             const std::string parent = Required(info, "unlink_information", "parent_instance_internal_id");
             const std::string child = Required(info, "unlink_information", "child_instance_internal_id");
             // Neither end is looked up here; the link itself is the condition. It also ensures
             // that the find below has something to erase.
             if (!s.Linked(parent, child))
                 throw Refusal{UnknownCode, "Not linked"};
             s.links.erase(std::find(s.links.begin(), s.links.end(), std::make_pair(parent, child)));
             return s.Success().Text();
         }},
        // Analyses.
        {"createAnalysis3D",
         [](State& s, Request r) {
             const std::string volume = MemberOf(r, "p01_instanceUID");
             const std::string patient = s.Find(volume, "Volume").patient;
             const std::string id = s.NewObject("Analysis3D", std::string());
             s.objects[id].patient = patient;
             s.Store(s.objects[id], MemberOf(r, "p02_xmlAnalysis3DInfo"), true);
             // Has to come before the count below, which includes the new analysis: 1 means that
             // the volume had none before. The kind must be set by then too, as the count goes by
             // it.
             s.links.emplace_back(volume, id);
             // The first analysis of a volume is its current one.
             if (s.ChildrenOf(volume, "Analysis3D").size() == 1)
                 s.SetCurrentAnalysis(id);
             return s.One("analysis3d", id);
         }},
        {"getAnalysis3DInfo",
         [](State& s, Request r) { return s.Described(s.Find(MemberOf(r, "analysis3DUID"), "Analysis3D")); }},
        {"setAnalysis3DInfo",
         [](State& s, Request r) {
             Object& analysis = s.Find(MemberOf(r, "p01_analysis3DUID"), "Analysis3D");
             s.Store(analysis, MemberOf(r, "p02_xmlAnalysis3DInfo"), true);
             return s.Success().Text();
         }},
        {"setAnalysis3DToCurrent",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "analysis3DUID");
             s.Find(id, "Analysis3D");
             s.SetCurrentAnalysis(id);
             return s.Success().Text();
         }},
        {"deleteAnalysis3D",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "analysis3DUID");
             s.Find(id, "Analysis3D");
             // When the current analysis goes, no other takes its place; one has to be set
             // explicitly.
             s.Remove(id);
             return s.Success().Text();
         }},
        {"listCrossSectionsOfAnalysis3D",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "analysis3DUID");
             s.Find(id, "Analysis3D");
             return s.List("crosssection", s.ChildrenOf(id, "CrossSection"));
         }},
        {"listImagesOfAnalysis3D",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "analysis3DUID");
             s.Find(id, "Analysis3D");
             return s.List("image", s.ChildrenOf(id, "Image"));
         }},
        // Cross sections.
        {"createCrossSection",
         [](State& s, Request r) {
             const std::string volume = MemberOf(r, "p01_volumeUID");
             // The volume only supplies the patient here. No link is made, so the new cross
             // section shows up under an analysis only after a linkInstance call.
             const std::string patient = s.Find(volume, "Volume").patient;
             const std::string id = s.NewObject("CrossSection", std::string());
             s.objects[id].patient = patient;
             s.Store(s.objects[id], MemberOf(r, "p02_xmlCrossSectionCompleteInfo"), true);
             return s.One("crosssection", id);
         }},
        {"getCrossSectionCompleteInfo",
         [](State& s, Request r) {
             return s.Described(s.Find(MemberOf(r, "crossSectionUID"), "CrossSection"));
         }},
        {"deleteCrossSection",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "crossSectionUID");
             s.Find(id, "CrossSection");
             s.Remove(id);
             return s.Success().Text();
         }},
        {"listImagesOfCrossSection",
         [](State& s, Request r) {
             const Object& crossSection = s.Find(MemberOf(r, "crossSectionUID"), "CrossSection");
             AnswerDocument answer = s.Success();
             // Pairs each answer key with a pointer to the stored identifier, so that the loop can
             // skip the images that were not set. The pointers are good because the lock is held
             // throughout.
             const std::pair<const char*, const std::string*> images[] = {
                 {"slice_internal_id", &crossSection.slice},
                 {"first_localizer_internal_id", &crossSection.firstLocalizer},
                 {"second_localizer_internal_id", &crossSection.secondLocalizer}};
             for (const auto& [key, image] : images) {
                 if (!image->empty())
                     answer.Add("images_list", key, *image);
             }
             return answer.Text();
         }},
        // Images and presentation states.
        {"createImage",
         [](State& s, Request r) {
             const std::string info = MemberOf(r, "imageInfo");
             const std::string id = s.NewObject("Image", std::string());
             // Taken from the image's own description and not checked: the patient may be missing
             // or unknown, and the image is still made.
             s.objects[id].patient = ParameterOf(info, "image", "patient_internal_id");
             s.Store(s.objects[id], info, true);
             return s.One("image", id);
         }},
        {"getImageDescription",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "imageInternalID");
             const Object& image = s.Find(id, "Image");
             AnswerDocument answer = s.Success();
             answer.Add("image", "internal_id", id);
             // Read from the last whole description; an image without a path gets an empty value,
             // not a refusal.
             answer.Add("image", "path", ParameterOf(image.document, "image", "path"));
             return answer.Text();
         }},
        {"deleteImage",
         [](State& s, Request r) {
             const std::string id = MemberOf(r, "imageInternalID");
             s.Find(id, "Image");
             s.Remove(id);
             return s.Success().Text();
         }},
        {"listPresentationState",
         [](State& s, Request r) {
             const std::string image = MemberOf(r, "imageInternalID");
             s.Find(image, "Image");
             // Only the exact text "true" narrows the list; anything else, or no filter, gives all
             // states of the image.
             const bool currentOnly = ParameterOf(MemberOf(r, "filter"), "filter", "current") == "true";
             std::vector<std::string> states;
             for (const std::string& id : s.order) {
                 const Object& object = s.objects[id];
                 if (object.kind == "PresentationState" && object.image == image &&
                     (object.current || !currentOnly))
                     states.push_back(id);
             }
             return s.List("presentationstate", states);
         }},
        {"createPresentationState",
         [](State& s, Request r) {
             const std::string image = MemberOf(r, "imageInternalID");
             s.Find(image, "Image");
             const std::string state = MemberOf(r, "presentationState");
             const std::string id = s.NewObject("PresentationState", std::string());
             s.objects[id].image = image;
             // States of the same image that are already current stay so; unlike analyses, several
             // can be current at once.
             s.objects[id].current = ParameterOf(state, "presentationstate", "current") == "true";
             s.Store(s.objects[id], state, true);
             return s.One("presentationstate", id);
         }},
        {"setPresentationStateInfo",
         [](State& s, Request r) {
             Object& state = s.Find(MemberOf(r, "presentationStateInternalID"), "PresentationState");
             // A partial document: its parameters are added for Value to find, while the stored
             // description and the current flag stay as they are.
             s.Store(state, MemberOf(r, "indexInfo"), false);
             return s.Success().Text();
         }},
        {"setPresentationState",
         [](State& s, Request r) {
             Object& state = s.Find(MemberOf(r, "presentationStateInternalID"), "PresentationState");
             // Replaces the whole description. The current flag is not read from it again.
             s.Store(state, MemberOf(r, "presentationStateInfo"), true);
             return s.Success().Text();
         }},
    };
    return handlers;
}

FakeArchive::FakeArchive(LoopbackServer& server) : m_State(std::make_shared<State>()) {
    // The reply holds the state too: a connection still being answered never sees it go.
    server.SetDefaultReply(ScriptedReply::Chosen([state = m_State](const RecordedRequest& request) {
        bool silent = false;
        int httpStatus = 0;
        const std::optional<std::string> answer = state->Answer(request, silent, httpStatus);
        // Silence has to be tested first, as a call can be marked for both and Answer then sets
        // both flags.
        if (silent)
            return ScriptedReply::Silence();
        if (httpStatus != 0)
            return ScriptedReply::HttpError(httpStatus);
        // No answer and neither flag means that the archive has stopped answering or carried the
        // call out unanswered; in both cases the client sees the connection end.
        return answer ? ScriptedReply::Answer(*answer) : ScriptedReply::HangUp();
    }));
}

FakeArchive::~FakeArchive() = default;

std::string FakeArchive::AddPatient(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    const std::string name = m_State->NewObject("Patient", id);
    // A patient is its own patient, which lets AddInstance and listObjects treat it like any other
    // object.
    m_State->objects[name].patient = name;
    return name;
}

// The patient's identifier is stored as given, without a lookup, and no link is made.
std::string FakeArchive::AddStudy(const std::string& patient, const std::string& id) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    const std::string name = m_State->NewObject("Study", id);
    m_State->objects[name].patient = patient;
    return name;
}

std::string FakeArchive::AddVolume(const std::string& study, const std::string& document,
                                   const std::string& id) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    // The study must have been added before, since the volume takes its patient from there. As in
    // createVolume, no link is made.
    const std::string patient = m_State->objects[study].patient;
    const std::string name = m_State->NewObject("Volume", id);
    State::Object& volume = m_State->objects[name];
    volume.study = study;
    volume.patient = patient;
    m_State->Store(volume, document, true);
    return name;
}

std::string FakeArchive::AddInstance(const std::string& kind, const std::string& parent,
                                     const std::string& document, const std::string& id) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    // An instance without a parent has no patient and no link. With one, the parent must have been
    // added first, because its patient is copied.
    const std::string patient = parent.empty() ? std::string() : m_State->objects[parent].patient;
    const std::string name = m_State->NewObject(kind, id);
    m_State->objects[name].patient = patient;
    m_State->Store(m_State->objects[name], document, true);
    // The link is all that is recorded. An analysis added this way is not made current, as
    // createAnalysis3D would do for the first of a volume; MakeCurrent does that.
    if (!parent.empty())
        m_State->links.emplace_back(parent, name);
    return name;
}

std::string FakeArchive::AddPresentationState(const std::string& image, bool current, const std::string& id) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    const std::string name = m_State->NewObject("PresentationState", id);
    m_State->objects[name].image = image;
    m_State->objects[name].current = current;
    return name;
}

void FakeArchive::Link(const std::string& parent, const std::string& child) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    // Adds the link without the checks of linkInstance: neither end is looked up, and linking the
    // same pair twice stores it twice.
    m_State->links.emplace_back(parent, child);
}

void FakeArchive::MakeCurrent(const std::string& analysis) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    m_State->SetCurrentAnalysis(analysis);
}

// Replaces all three at once; an empty argument clears that role and takes it out of later
// answers. The images are not linked to the cross section by this.
void FakeArchive::SetCrossSectionImages(const std::string& crossSection, const std::string& slice,
                                        const std::string& firstLocalizer,
                                        const std::string& secondLocalizer) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    State::Object& object = m_State->objects[crossSection];
    object.slice = slice;
    object.firstLocalizer = firstLocalizer;
    object.secondLocalizer = secondLocalizer;
}

void FakeArchive::SetSuccessCode(int code) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    m_State->successCode = code;
}

// The call is fixed as a number when this is called. If the operation has arrived twice so far, a
// skip of 0 refuses the third call and a skip of 1 the fourth. FallSilent, AnswerHttpError and
// CarryOutUnanswered count the same way.
void FakeArchive::Refuse(const std::string& operation, int code, const std::string& message, int skip) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    const int call = m_State->calls[operation] + skip + 1;
    m_State->refusals.push_back({operation, call, Refusal{code, message}});
}

void FakeArchive::FallSilent(const std::string& operation, int skip) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    m_State->silences.emplace_back(operation, m_State->calls[operation] + skip + 1);
}

void FakeArchive::AnswerHttpError(const std::string& operation, int status, int skip) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    // A later status for the same call replaces the earlier one.
    m_State->httpErrors[std::make_pair(operation, m_State->calls[operation] + skip + 1)] = status;
}

// For a call whose effect must take place although the client gets no reply, in contrast to
// FallSilent, where the handler doesn't run.
void FakeArchive::CarryOutUnanswered(const std::string& operation, int skip) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    m_State->unanswered.emplace_back(operation, m_State->calls[operation] + skip + 1);
}

void FakeArchive::StopAnswering(int afterCalls) {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    // A negative number is raised to 0, because in answersLeft it would mean the opposite: that
    // every call is answered.
    m_State->answersLeft = afterCalls < 0 ? 0 : afterCalls;
}

void FakeArchive::ResumeAnswering() {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    m_State->answersLeft = -1;
}

int FakeArchive::Calls(const std::string& operation) const {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    // An operation that never arrived gives 0.
    const auto found = m_State->calls.find(operation);
    return found == m_State->calls.end() ? 0 : found->second;
}

std::vector<std::string> FakeArchive::CallLog() const {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    // A copy made under the lock, in order of arrival, so calls that come in later don't change
    // it.
    return m_State->callLog;
}

bool FakeArchive::Exists(const std::string& id) const {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    return m_State->objects.count(id) != 0;
}

std::string FakeArchive::KindOf(const std::string& id) const {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    const auto found = m_State->objects.find(id);
    return found == m_State->objects.end() ? std::string() : found->second.kind;
}

std::vector<std::string> FakeArchive::Children(const std::string& parent) const {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    return m_State->ChildrenOf(parent);
}

std::vector<std::string> FakeArchive::Parents(const std::string& child) const {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    return m_State->ParentsOf(child);
}

std::vector<std::string> FakeArchive::PresentationStates(const std::string& image) const {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    std::vector<std::string> states;
    for (const std::string& id : m_State->order) {
        // at can't fail here, since NewObject and Remove keep order and objects in step.
        const State::Object& object = m_State->objects.at(id);
        if (object.kind == "PresentationState" && object.image == image)
            states.push_back(id);
    }
    return states;
}

// Gives the latest value that any document set for the key, whether whole or partial. If a
// description says "a" and a later index information says "b", the result is "b".
std::string FakeArchive::Value(const std::string& id, const std::string& section,
                               const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_State->mutex);
    const auto found = m_State->objects.find(id);
    if (found == m_State->objects.end())
        return std::string();
    std::string value;
    // Runs to the end without stopping at a match, so the last one remains. An unknown object, an
    // absent key and an empty value all come out as an empty string.
    for (const Parameter& parameter : found->second.values) {
        if (parameter.section == section && parameter.key == key)
            value = parameter.value;
    }
    return value;
}

} // namespace Platform::TarvosServer

#pragma once

#include <gtest/gtest.h>

#include <wx/artprov.h>
#include <wx/image.h>

#include "FcLib/Document/FCArtProvider.h"

// Cases whose pages ask for the layout handles' pictures: the film composer's art is pushed as the
// program pushes it.
class FilmArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        wxArtProvider::Push(m_Art = new FcLib::FCArtProvider);
    }
    void TearDown() override { wxArtProvider::Delete(m_Art); }

private:
    wxArtProvider* m_Art = nullptr;
};

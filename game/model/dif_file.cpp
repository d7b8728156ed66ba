/*
 * Loads, saves and copies dialogue pages stored as .dif files. TransferPage is the single
 * description of the file layout: given a reader it fills a page, and given a writer it stores
 * one, so both directions stay in step. The two loaders differ only in their source, an opened
 * stream or an embedded memory image; both then shorten the stored names and reject a page that
 * ran past the end of its data. Callers get null when a page is not found or is cut short.
 */
#include "game/model/dif_file.h"

#include "framework/base/text_helpers.h"
#include "game/model/file_replace.h"
#include "game/model/record_io.h"
#include "platform/trace.h"

// The loaders return their page without setting this.
std::shared_ptr<TDIF_File> CurrentDif;

namespace {

constexpr const char* kPageFolder = "incbin::Data/dif files/";

// The page in file order (the day requirements are not in declaration order).
template <typename Io, typename Page>
void TransferPage(Io& io, Page& page) {
    // The order of these calls and the choice of Int or Short are the file format itself. Moving
    // or retyping one field makes the fields after it read from the wrong bytes in existing files.
    for (auto& line : page.Speakers_Lines) io.Text(line);
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        for (auto& text : page.Selection(k)) io.Text(text);
    }
    // The choice texts come first for all the choices; only then do the conditions follow, one
    // whole choice at a time, ending with its two links.
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        io.Int(page.ifmoney[k]);
        for (int m = 0; m < TDIF_File::CHOICE_TESTS; ++m) {
            io.Text(page.ifskill[k][m]);
            io.Short(page.ifskillamount[k][m]);
            io.Text(page.ifitem[k][m]);
            io.Short(page.ifitemamount[k][m]);
            io.Short(page.ifitemtype[k][m]);
        }
        for (auto& stat : page.ifstat[k]) io.Int(stat);
        io.Text(page.iflink[k]);
        io.Text(page.elselink[k]);
    }
    io.Text(page.Speaker_addy);
    io.Text(page.supportgraphic_addy);
    io.Short(page.pagetype);
    io.Int(page.requirementmoney);
    io.Short(page.reqTOD);
    io.Short(page.reqDOWI);
    io.Short(page.reqDOW);
    io.Short(page.reqMOY);
    io.Short(page.reqYOGI);
    for (int k = 0; k < TDIF_File::ENTRIES; ++k) {
        io.Text(page.requirementitem[k]);
        io.Short(page.requirementitemtype[k]);
        io.Int(page.requirementitembonus[k]);
        io.Text(page.requirementskill[k]);
        io.Int(page.requirementskillbonus[k]);
        io.Int(page.requirementstats[k]);
    }
    for (int k = 0; k < TDIF_File::SALE_SLOTS; ++k) {
        io.Text(page.saleitem[k]);
        io.Short(page.saleitemtype[k]);
        io.Int(page.saleitemvalue[k]);
    }
    io.Int(page.rewardmoney);
    for (int k = 0; k < TDIF_File::ENTRIES; ++k) {
        io.Text(page.rewarditem[k]);
        io.Short(page.rewarditemType[k]);
        io.Int(page.rewarditembonus[k]);
        io.Text(page.rewardskill[k]);
        io.Int(page.rewardskillbonus[k]);
        io.Int(page.rewardstats[k]);
    }
}

// What the reader makes of the names it has read.
void TidyReadPage(TDIF_File& page) {
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        // Links lose any folder part, since the loaders add the page folder themselves. Saving a
        // loaded page therefore writes the shortened names.
        page.iflink[k] = PageFileName(page.iflink[k]);
        page.elselink[k] = PageFileName(page.elselink[k]);
        platform::Trace(page.iflink[k]);
    }
    page.Speaker_addy = BareFileName(page.Speaker_addy);
    page.supportgraphic_addy = BareFileName(page.supportgraphic_addy);
}

// A page file shorter than its layout is damaged: half a page is never played.
std::shared_ptr<TDIF_File> CutShort(const std::string& path) {
    platform::Trace(path + " is cut short.");
    return nullptr;
}

}  // namespace

std::array<std::string, 3>& TDIF_File::Selection(int k) {
    switch (k) {
        case 0: return Selection1;
        case 1: return Selection2;
        case 2: return Selection3;
        // Index 3 lands here, and so does any other value, since the index is not checked.
        default: return Selection4;
    }
}

// Needed when TransferPage writes a const page. The cast only reuses the switch above, and the
// result is const again for the caller.
const std::array<std::string, 3>& TDIF_File::Selection(int k) const {
    return const_cast<TDIF_File*>(this)->Selection(k);
}

std::string PageFileName(const std::string& link) {
    // Both slash kinds count, so "a/b\c.dif" gives "c.dif". A name without a slash is returned
    // unchanged, and one ending in a slash gives an empty string.
    const std::string::size_type slash = link.find_last_of("/\\");
    return slash == std::string::npos ? link : link.substr(slash + 1);
}

std::shared_ptr<TDIF_File> TDIF_File::LoadDifFile(const std::string& name) {
    auto page = std::make_shared<TDIF_File>();
    // A folder in the given name is ignored, so pages always come from kPageFolder.
    page->dif_addy = kPageFolder + PageFileName(name);
    platform::Trace(page->dif_addy);
    platform::StreamPtr stream = platform::OpenReadStream(page->dif_addy);
    if (!stream) {
        platform::Trace("It... looks like " + page->dif_addy + " wasn't found. Oh dear.");
        return nullptr;
    }
    StreamReader reader(*stream);
    TransferPage(reader, *page);
    TidyReadPage(*page);
    stream->Close();
    // Checked once, after the whole layout has been read, so a short file has filled part of the
    // page by now; that page is dropped and null returned.
    if (reader.PastEnd()) return CutShort(page->dif_addy);
    return page;
}

std::shared_ptr<TDIF_File> TDIF_File::LoadDifBinaryFile(const std::string& name) {
    const std::string path = kPageFolder + PageFileName(name);
    const MemImage image = EmbeddedImage(path);
    if (!image.data) {
        platform::Trace("It... looks like " + path + " wasn't found. Oh dear.");
        return nullptr;
    }
    auto page = std::make_shared<TDIF_File>();
    page->dif_addy = path;
    // The cursor is a global that outlives this call, so it is set back to the start before the
    // image is read.
    MemReadCursor = 0;
    MemImageReader reader(image);
    TransferPage(reader, *page);
    TidyReadPage(*page);
    if (reader.PastEnd()) return CutShort(path);
    return page;
}

std::shared_ptr<TDIF_File> TDIF_File::CreateNewFile() { return std::make_shared<TDIF_File>(); }

void TDIF_File::WriteDifStream(platform::Stream& stream) const {
    StreamWriter writer(stream);
    TransferPage(writer, *this);
}

int TDIF_File::SaveDifFile(const std::string& path) {
    // SaveDataFile is given the writing step as a callback along with the text for a failed save,
    // and its result is passed straight back.
    return SaveDataFile(
        path, [this](platform::Stream& out) { WriteDifStream(out); }, "Failed to create '.dif' file.");
}

std::shared_ptr<TDIF_File> CopyDialog(const std::shared_ptr<TDIF_File>& page) {
    if (!page) {
        platform::Trace("parameter 'copyfrom' = Null.");
        return nullptr;
    }
    auto copy = std::make_shared<TDIF_File>(*page);
    // This field is not in the layout TransferPage handles; the copy starts with it empty whatever
    // the source page held.
    copy->crossfadeaddy.clear();
    return copy;
}

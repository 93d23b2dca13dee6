#include "gui/printing/pdf/TrueTypeFont.h"

#include <QtEndian>

#include <hb-subset.h>
#include <hb.h>

// The tables come from a font file on the user's system. HarfBuzz reads them as untrusted (it
// checks every table before use); the few fields read here are checked against their table's size.

namespace {

// The tables of a PDF's embedded TrueType font. The hinting tables (cvt, fpgm, prep) are left
// out: a PDF viewer draws at print resolution, where hinting changes nothing that shows.
constexpr const char* kTables[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf"};

// Offsets into the tables, from the TrueType reference.
constexpr int kHeadSize = 54;
constexpr int kHeadMagicNumber = 12;
constexpr quint32 kHeadMagic = 0x5F0F3CF5;
constexpr int kHeadUnitsPerEm = 18;
constexpr int kHeadXMin = 36;
constexpr int kHheaSize = 36;
constexpr int kHheaAscender = 4;
constexpr int kHheaDescender = 6;

// Owns a HarfBuzz object and destroys it with the library's own function.
template<auto Destroy>
struct HbDestroyer
{
    template<typename T>
    void operator()(T* object) const
    {
        Destroy(object);
    }
};
using HbBlob = std::unique_ptr<hb_blob_t, HbDestroyer<hb_blob_destroy>>;
using HbFace = std::unique_ptr<hb_face_t, HbDestroyer<hb_face_destroy>>;
using HbFont = std::unique_ptr<hb_font_t, HbDestroyer<hb_font_destroy>>;
using HbSubsetInput = std::unique_ptr<hb_subset_input_t, HbDestroyer<hb_subset_input_destroy>>;
using HbSubsetPlan = std::unique_ptr<hb_subset_plan_t, HbDestroyer<hb_subset_plan_destroy>>;

hb_tag_t tagOf(const char* name)
{
    return HB_TAG(name[0], name[1], name[2], name[3]);
}

// A blob over bytes that the caller keeps alive for as long as the blob lives.
HbBlob blobOver(const QByteArray& bytes)
{
    return HbBlob(
        hb_blob_create(bytes.constData(), uint(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
}

} // namespace

struct TrueTypeFont::Face
{
    HbFace face;
    // At the face's own scale, so that advances come in font units.
    HbFont font;
};

std::optional<TrueTypeFont> TrueTypeFont::read(const TableReader& tables)
{
    QList<QByteArray> bytes;
    for (const char* tag : kTables) {
        bytes << tables(tag);
        if (bytes.constLast().isEmpty())
            return std::nullopt;
    }
    const QByteArray& head = bytes.at(0);
    const QByteArray& hhea = bytes.at(1);
    if (head.size() < kHeadSize || hhea.size() < kHheaSize ||
        qFromBigEndian<quint32>(head.constData() + kHeadMagicNumber) != kHeadMagic)
        return std::nullopt;

    TrueTypeFont font;
    font.m_unitsPerEm = qFromBigEndian<quint16>(head.constData() + kHeadUnitsPerEm);
    if (font.m_unitsPerEm < 16 || font.m_unitsPerEm > 16384)
        return std::nullopt;
    for (int k = 0; k < 4; ++k)
        font.m_boundingBox[size_t(k)] = qFromBigEndian<qint16>(head.constData() + kHeadXMin + 2 * k);
    font.m_ascent = qFromBigEndian<qint16>(hhea.constData() + kHheaAscender);
    font.m_descent = qFromBigEndian<qint16>(hhea.constData() + kHheaDescender);

    // A font file of these tables alone, which the subsetter reads like any other.
    HbBlob file;
    {
        HbFace builder(hb_face_builder_create());
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            const HbBlob table = blobOver(bytes.at(k));
            if (!hb_face_builder_add_table(builder.get(), tagOf(kTables[k]), table.get()))
                return std::nullopt;
        }
        file.reset(hb_face_reference_blob(builder.get()));
    }
    if (hb_blob_get_length(file.get()) == 0)
        return std::nullopt;
    auto face = std::make_shared<Face>();
    face->face.reset(hb_face_create(file.get(), 0));
    if (hb_face_get_glyph_count(face->face.get()) == 0)
        return std::nullopt;
    face->font.reset(hb_font_create(face->face.get()));
    hb_font_set_scale(face->font.get(), font.m_unitsPerEm, font.m_unitsPerEm);
    font.m_face = std::move(face);
    return font;
}

int TrueTypeFont::advance(quint32 glyph) const
{
    if (glyph >= hb_face_get_glyph_count(m_face->face.get()))
        return 0;
    return hb_font_get_glyph_h_advance(m_face->font.get(), glyph);
}

TrueTypeFont::Subset TrueTypeFont::subset(const QList<quint32>& glyphs) const
{
    Subset subset;
    subset.glyphs.fill(0, glyphs.size());
    HbSubsetInput input(hb_subset_input_create_or_fail());
    if (!input)
        return subset;
    hb_set_t* kept = hb_subset_input_glyph_set(input.get());
    for (const quint32 glyph : glyphs)
        hb_set_add(kept, glyph);
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);

    HbSubsetPlan plan(hb_subset_plan_create_or_fail(m_face->face.get(), input.get()));
    if (!plan)
        return subset;
    HbFace result(hb_subset_plan_execute_or_fail(plan.get()));
    if (!result)
        return subset;
    const HbBlob program(hb_face_reference_blob(result.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(program.get(), &length);
    if (length == 0)
        return subset;
    subset.program = QByteArray(data, qsizetype(length));

    const hb_map_t* numbers = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    for (qsizetype k = 0; k < glyphs.size(); ++k) {
        const hb_codepoint_t number = hb_map_get(numbers, glyphs.at(k));
        subset.glyphs[k] = number == HB_MAP_VALUE_INVALID ? 0 : number;
    }
    return subset;
}

/*
 * Builds, on first use, the table that maps each RTF control word to what the reader does with it.
 * Each entry carries an Op, an Area derived from where that Op sits in the enum, and for some Ops
 * a character or small code in ch. The table is a function-local static, so every later call
 * shares the one built first. Its names are views of string literals and so outlive it. WordTable
 * keeps the first entry for a name, so the order of the add calls decides the meaning of a name
 * added twice.
 */
#include "notes/core/rtfwords.h"

#include <initializer_list>

namespace rtfread {

namespace {

// Relies on the order of Op: each Area is one contiguous range of the enum, tested from the last
// range down. Bold lies between Plain and Pard, so it gets Character. Charset, Red, Green, Blue
// and Pict come before Par and fall through to Document. Moving an enumerator across one of these
// boundaries changes its area.
constexpr Area areaOf(Op op)
{
    if (op >= Op::PngBlip)
        return Area::Picture;
    if (op >= Op::FootnoteMark)
        return Area::Footnote;
    if (op >= Op::InTable)
        return Area::Table;
    if (op >= Op::Pard)
        return Area::Paragraph;
    if (op >= Op::Plain)
        return Area::Character;
    if (op >= Op::Par)
        return Area::Text;
    return Area::Document;
}

}  // namespace

const WordTable &words()
{
    // The language runs this lambda exactly once, even when several threads make the first call
    // together.
    static const WordTable table = [] {
        WordTable t;
        // Every name in one call gets the same Op, area and ch; ch stays 0 for Ops that carry
        // nothing in it.
        auto add = [&t](std::initializer_list<std::string_view> names, Op op, char16_t ch = 0) {
            for (std::string_view n : names)
                t.emplace(n, WordInfo{op, areaOf(op), ch});
        };
        // "sect" is read as a paragraph end, the same as "par".
        add({"par", "sect"}, Op::Par);
        add({"page"}, Op::Page);
        add({"line"}, Op::Line);
        add({"tab"}, Op::Tab);
        add({"cell"}, Op::Cell);
        add({"row"}, Op::Row);
        add({"nestcell"}, Op::NestCell);
        add({"nestrow"}, Op::NestRow);
        // For Op::Char, ch is the Unicode character the word stands for.
        add({"emdash"}, Op::Char, 0x2014);
        add({"endash"}, Op::Char, 0x2013);
        add({"lquote"}, Op::Char, 0x2018);
        add({"rquote"}, Op::Char, 0x2019);
        add({"ldblquote"}, Op::Char, 0x201C);
        add({"rdblquote"}, Op::Char, 0x201D);
        add({"bullet"}, Op::Char, 0x2022);
        add({"emspace"}, Op::Char, 0x2003);
        add({"enspace"}, Op::Char, 0x2002);
        add({"qmspace"}, Op::Char, 0x2005);
        add({"zwj"}, Op::Char, 0x200D);
        add({"zwnj"}, Op::Char, 0x200C);
        add({"zwbo"}, Op::Char, 0x200B);
        add({"ltrmark"}, Op::Char, 0x200E);
        add({"rtlmark"}, Op::Char, 0x200F);
        add({"pard"}, Op::Pard);
        add({"plain"}, Op::Plain);
        add({"b"}, Op::Bold);
        add({"i"}, Op::Italic);
        // Index 0 of kUnderlines is the no-underline entry and is not a word, so the loop starts
        // at 1. Each word's ch is its index, which lets the reader find its Qt style in
        // kUnderlines. Several words share one style: uldb and ulth both map to SingleUnderline.
        for (size_t i = 1; i < std::size(kUnderlines); ++i)
            add({kUnderlines[i].word}, Op::Underline, char16_t(i));
        add({"ulnone"}, Op::UnderlineOff);
        add({"strike"}, Op::Strike);
        add({"striked"}, Op::DoubleStrike);
        add({"highlight", "cb", "chcbpat"}, Op::Highlight);
        add({"li", "lin"}, Op::LeftIndent);
        add({"ri", "rin"}, Op::RightIndent);
        add({"fi"}, Op::FirstIndent);
        add({"sb"}, Op::SpaceBefore);
        add({"sa"}, Op::SpaceAfter);
        add({"sl"}, Op::LineSpacing);
        add({"slmult"}, Op::LineMultiple);
        add({"tx", "tb"}, Op::TabPos);
        add({"tqr"}, Op::TabRight);
        add({"tqc"}, Op::TabCenter);
        add({"tqdec"}, Op::TabDecimal);
        add({"ls"}, Op::ListOverride);
        add({"ilvl"}, Op::ListLevel);
        add({"intbl"}, Op::InTable);
        add({"trowd"}, Op::RowDefaults);
        add({"cellx"}, Op::CellX);
        add({"clmgf"}, Op::MergeFirst);
        // Each side gets its own bit in ch (1, 2, 4, 8), so the four words are distinct and can be
        // or-ed into one mask.
        add({"clbrdrt"}, Op::CellBorder, 1);
        add({"clbrdrl"}, Op::CellBorder, 2);
        add({"clbrdrb"}, Op::CellBorder, 4);
        add({"clbrdrr"}, Op::CellBorder, 8);
        add({"brdrnone", "brdrnil"}, Op::BorderNone);
        add({"clcbpat"}, Op::CellShade);
        add({"clmrg"}, Op::Merged);
        add({"clvmgf"}, Op::VMergeFirst);
        add({"clvmrg"}, Op::VMerged);
        // fldinst gets FieldInst here; the later Keep entry for the same name is ignored.
        add({"fldinst"}, Op::FieldInst);
        add({"pict"}, Op::Pict);
        // PngBlip is the first Op of the Picture range in areaOf, so it must stay first among the
        // picture Ops.
        add({"pngblip"}, Op::PngBlip);
        add({"jpegblip"}, Op::JpegBlip);
        add({"dibitmap"}, Op::DibBlip);
        add({"wmetafile", "emfblip", "macpict", "pmmetafile", "wbitmap"}, Op::OtherBlip);
        add({"picw"}, Op::PicW);
        add({"pich"}, Op::PicH);
        add({"picwgoal"}, Op::PicWGoal);
        add({"pichgoal"}, Op::PicHGoal);
        add({"picscalex"}, Op::PicScaleX);
        add({"picscaley"}, Op::PicScaleY);
        add({"listtext", "pntext"}, Op::ListText);
        add({"chftn"}, Op::FootnoteMark);
        add({"footnote"}, Op::Footnote);
        // Parts of a document a note cannot show: the save warns before they go.
        add({"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
             "annotation", "objdata"},
            Op::Dropped);
        add({"v"}, Op::Hidden);
        add({"caps"}, Op::Caps);
        add({"scaps"}, Op::SmallCaps);
        add({"f"}, Op::Font);
        add({"fs"}, Op::FontSize);
        add({"cf"}, Op::Color);
        add({"super"}, Op::Super);
        add({"sub"}, Op::Sub);
        add({"nosupersub"}, Op::NoSuperSub);
        add({"up"}, Op::Up);
        add({"dn"}, Op::Down);
        add({"ql"}, Op::AlignLeft);
        add({"qr"}, Op::AlignRight);
        add({"qc"}, Op::AlignCenter);
        add({"qj", "qd"}, Op::AlignJustify);
        add({"rtlpar"}, Op::RightToLeft);
        add({"ltrpar"}, Op::LeftToRight);
        add({"pagebb"}, Op::PageBefore);
        add({"uc"}, Op::Uc);
        add({"u"}, Op::Unicode);
        add({"bin"}, Op::Bin);
        add({"ansicpg"}, Op::AnsiCpg);
        add({"mac"}, Op::Mac);
        add({"pc"}, Op::Pc);
        add({"pca"}, Op::Pca);
        add({"deff"}, Op::DefFont);
        add({"red"}, Op::Red);
        add({"green"}, Op::Green);
        add({"blue"}, Op::Blue);
        add({"fcharset"}, Op::Charset);
        add({"fonttbl"}, Op::FontTable);
        add({"colortbl"}, Op::ColorTable);
        // Destinations whose content is not part of a note's text.
        add({"stylesheet",
             "info",
             "revtbl",
             "rsidtbl",
             "generator",
             "xmlnstbl",
             "themedata",
             "colorschememapping",
             "latentstyles",
             "datastore",
             "objclass",
             "objname",
             "nonshppict",
             "pn",
             "author",
             "operator",
             "title",
             "subject",
             "keywords",
             "comment",
             "doccomm",
             "company",
             "category",
             "atnid",
             "atnauthor",
             "atrfstart",
             "atrfend",
             "bkmkstart",
             "bkmkend",
             "pgdsctbl",
             "template",
             "xe",
             "tc",
             "txe",
             "rxe",
             "filetbl",
             "private",
             "ftnsep",
             "ftnsepc",
             "aftnsep",
             "aftnsepc",
             "ftncn",
             "aftncn",
             "docvar",
             "fchars",
             "lchars",
             "panose",
             "falt",
             "mmathPr",
             "pntxta",
             "pntxtb",
             "nonesttables",
             "nesttableprops",
             "blipuid",
             "picprop",
             "fontemb",
             "fontfile",
             "wgrffmtfilter",
             "pgptbl",
             "listpicture",
             "mhtmltag",
             "htmltag",
             "pxe",
             "fldtype",
             "formfield",
             "ffname",
             "ffdeftext",
             "datafield",
             "userprops",
             "propname",
             "staticval",
             "protusertbl",
             "defchp",
             "defpap",
             "rsid",
             "oldcprops",
             "oldpprops",
             "oldsprops",
             "oldtprops",
             "mmath",
             "revtim",
             "creatim",
             "printim",
             "buptim",
             "hlinkbase"},
            Op::Skip);
        // Shapes: their picture (the property "pib") is read; the rest of a shape is not.
        add({"shpinst"}, Op::ShapeInst);
        // The shape words each get their own Op, all in the Document area because they come before
        // Par.
        add({"sp"}, Op::ShapeProp);
        add({"sn"}, Op::ShapeName);
        add({"sv"}, Op::ShapeValue);
        add({"shprslt"}, Op::ShapeResult);
        // ListTable and ListOverrideTable fall in the Document area. List through LevelStart lie
        // between Pard and InTable, so their area is Paragraph.
        add({"listtable"}, Op::ListTable);
        add({"listoverridetable"}, Op::ListOverrideTable);
        add({"list"}, Op::List);
        add({"listid"}, Op::ListId);
        add({"listlevel"}, Op::LevelDef);
        add({"leveltext"}, Op::LevelText);
        add({"levelnfc", "levelnfcn"}, Op::LevelNfc);
        add({"levelstartat"}, Op::LevelStart);
        add({"upr"}, Op::Upr);
        add({"ud"}, Op::Ud);
        // Starred destinations that hold text or pictures we keep.
        add({"fldrslt", "shppict", "fldinst", "listtext", "pntext", "footnote", "pict"}, Op::Keep);
        // Of the Keep names above, only fldrslt and shppict are new. fldinst, listtext, pntext,
        // footnote and pict were added earlier and keep those Ops, since emplace leaves the first
        // entry standing.
        return t;
    }();
    return table;
}

}  // namespace rtfread

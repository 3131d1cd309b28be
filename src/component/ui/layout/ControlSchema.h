/*
 * Describes each control type as an ordered array of fields, where a field's place in the array is
 * the place of its value in a record. A ControlType picks an entry of kControlSchemas, find turns
 * a field name into a position, and storageOf turns the field's meaning into its encoding. The
 * tables and the search are constexpr, so they serve both compile-time checks and records whose
 * type is known only at run time. Inserting or moving a field shifts the ones after it, so control
 * files must then be written again.
 */
#pragma once

/// The fields of every control type, in the order in which the control file stores them.
///
/// This is the one table that the layout compiler writes by and the controls read by (see ControlFields.h). A field's
/// name is also its key in a layout source; "offset.x" and "offset.y" are given there together, as `offset: [x, y]`.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace cc {

// The numbers index kControlSchemas and are stored in the control file, so a new type belongs at
// the end, with its schema at the same place. None has no schema.
enum class ControlType : int {
    None = -1,
    AniBox = 0,
    Button = 1,
    LabelTTF = 2,
    LabelFNT = 3,
    ProgressBar = 4,
    CheckBox = 5,
    CheckBoxGroup = 6,
    MultiLayerCheckBoxGroup = 7,
    ListView = 8,
    SkillButton = 9,
    JoyStick = 10,
    Slider = 11,
    RichText = 12,
    EditBox = 13,
    // Shares its field array with JoyStick.
    JoyStickWithFourButton = 14,
    FlowLayoutPanel = 15,
    ShrinkGroup = 16,
    ParticleBox = 17,
    Scale9SpriteBox = 18,
    VideoPlayBox = 19,
    ClipBox = 20,
    RelativeBox = 21,
    BGSprite = 22,
    DynamicCheckBoxGroup = 23,
};

/// How a value is encoded in the control file.
enum class BaseElementType : std::int16_t { String = 1, Int32 = 2, Int16 = 3, Colour = 4, Hundredths = 5, Id = 6 };

/// What a field means, which decides how it is stored and what the compiler checks it against.
enum class FieldType {
    Integer,
    // ControlFields::flag takes only 1 as on; any other number counts as off.
    Flag,
    /// A flag that is on when the source gives the field named in `Field::text`.
    Presence,
    /// The position of a word among those in `Field::text`.
    Choice,
    // Stored as an Id, which is read as 16 bits but kept in the integer pool, so controls read it
    // with integer().
    Action,
    Decimal,
    Colour,
    Text,
    /// Rich text.
    Markup,
    /// A frame of a sheet, or a file.
    Picture,
    PictureFile,
    BitmapFont,
    Sound,
    Particles,
    /// The name of an element of the same form.
    Element,
    Form,
    /// The lists are texts with their items separated by "|".
    List,
    ElementList,
    FormList,
    /// A list of x, y, width and height.
    Rectangle,
};

// Several meanings share an encoding: a flag, a presence and a choice are all Int16. Whatever has
// no case here is stored as a string, so a new numeric FieldType needs its own case, or its values
// would be written and read as text.
constexpr BaseElementType storageOf(FieldType type) {
    switch (type) {
        case FieldType::Integer: return BaseElementType::Int32;
        case FieldType::Flag:
        case FieldType::Presence:
        case FieldType::Choice: return BaseElementType::Int16;
        case FieldType::Action: return BaseElementType::Id;
        case FieldType::Decimal: return BaseElementType::Hundredths;
        case FieldType::Colour: return BaseElementType::Colour;
        default: return BaseElementType::String;
    }
}

// An aggregate, so a table entry can leave out its last members: {"bold", Flag} has a fallback of
// 0 and an empty text.
struct Field {
    // The tables set this from string literals, which live as long as the program, so copying a
    // Field never leaves the view dangling.
    std::string_view name;
    FieldType type;
    /// The value of a number that a source leaves out, or that a short record lacks. Texts default to empty.
    double fallback = 0;
    std::string_view text;
};

namespace schema {

using enum FieldType;

inline constexpr double kNone = -1;
// A double holds any 32-bit integer exactly, so the cast in readColour gives back 0xFFFFFFFF. A
// float would round it up to 0x100000000, which no longer fits.
inline constexpr double kWhite = 0xFFFFFFFF;
// Colours are ARGB, so the leading FF means opaque. A colour field without a fallback gets 0,
// which is fully transparent.
inline constexpr double kBlack = 0xFF000000;
inline constexpr double kGrey = 0xFF808080;
// What is stored is a word's position, counted from 0: "centre" is 0, "top_left" is 1 and "right"
// is 8. New words can only go at the end, or stored numbers would change their meaning.
inline constexpr std::string_view kPlaces = "centre top_left bottom_left top_right bottom_right top bottom left right";

// The fields from here to kOutside each occur in more than one array. Defining them once keeps
// name, type and fallback the same, but their position still depends on the array.
inline constexpr Field kAnchor{"anchor", Choice, 0, kPlaces};
inline constexpr Field kEnter{"enter", Action, kNone};
inline constexpr Field kOut{"out", Action, kNone};
inline constexpr Field kPlay{"play", Choice, 0, "loop once stopped"};
inline constexpr Field kTouch{"touch", Choice, 0, "none catch catch_outside"};
inline constexpr Field kOutside{"tap_outside", Action, kNone};
// Fills a place so that the fields after it keep their positions. It still takes up an Int32 in
// the record.
inline constexpr Field kUnused{"", Integer};

// clang-format off
inline constexpr Field kAniBox[] = {
    kAnchor, kEnter, kOut, {"backdrop", Colour}, kTouch, kOutside, kPlay, {"full_screen", Flag, 1},
    {"localised", Flag}};

// A record of eight values ends with "click" at position 7. "swallow" then falls back to on, and
// "press_look" to 0, which is "scale".
inline constexpr Field kButton[] = {
    kAnchor, kEnter, kOut, {"press", Action, kNone}, {"release", Action, kNone}, {"multi_touch", Flag}, kPlay,
    {"click", Action, kNone}, {"swallow", Flag, 1}, {"press_look", Choice, 0, "scale second"}, {"localised", Flag}};

// Each Presence flag names the colour field right after it: a source that gives "glow" also turns
// on "has_glow", which the label tests before it reads the colour. "localised" falls back to on
// here but to off for boxes and buttons, so a record that ends before it still has its text looked
// up.
inline constexpr Field kLabelTTF[] = {
    kAnchor, kEnter, kOut, {"font", Text}, {"text", Text}, {"font_size", Integer, 32}, {"colour", Colour, kWhite},
    {"bold", Flag}, {"italic", Flag},
    {"has_glow", Presence, 0, "glow"}, {"glow", Colour},
    {"has_outline", Presence, 0, "outline"}, {"outline", Colour}, {"outline_width", Integer, 3},
    {"has_shadow", Presence, 0, "shadow"}, {"shadow", Colour}, {"shadow_offset.x", Integer},
    {"shadow_offset.y", Integer, -3}, {"shadow_blur", Integer},
    {"strikethrough", Flag}, {"underline", Flag}, {"wrap", Flag}, {"kerning", Decimal}, {"line_spacing", Decimal},
    {"localised", Flag, 1}, {"not_localised_in", List}, {"font_size_in", List}};

// Unlike the TrueType label, this one has no "localised" field, and its "font_size" falls back to
// 0 instead of 32.
inline constexpr Field kLabelFNT[] = {
    kAnchor, kEnter, kOut, {"font", BitmapFont}, {"text", Text}, {"font_size", Integer}, {"colour", Colour, kWhite},
    {"italic", Flag},
    {"has_shadow", Presence, 0, "shadow"}, {"shadow", Colour}, {"shadow_offset.x", Integer},
    {"shadow_offset.y", Integer, -3}, {"shadow_blur", Integer},
    {"strikethrough", Flag}, {"underline", Flag}, {"wrap", Flag}, {"kerning", Decimal}, {"line_spacing", Decimal},
    {"count_frames", Integer}, {"tick_sound", Sound}, {"tick_interval", Integer, kNone}, {"tick_start", Decimal},
    {"tick_step", Decimal}};

// The two nameless decimals hold positions 15 and 16, which keeps "cap_insets" at 17. That
// rectangle is stored as a single text, so it takes one position, not four.
inline constexpr Field kProgressBar[] = {
    kAnchor, kEnter, kOut, {"picture", Picture}, {"percent", Integer}, {"colour", Colour, kWhite},
    {"from_side", Choice, 0, "left right top bottom"}, {"offset.x", Integer}, {"offset.y", Integer},
    {"has_trail", Presence, 0, "trail"}, {"trail", Picture}, {"trail_colour", Colour, kWhite},
    {"trail_frames", Integer, 20}, {"animation_behind", Flag}, {"radial", Flag}, {"", Decimal}, {"", Decimal},
    {"cap_insets", Rectangle}};

inline constexpr Field kCheckBox[] = {
    kAnchor, kEnter, kOut, {"checked", Flag}, {"check", Action, kNone}, {"uncheck", Action, kNone},
    {"enabled", Flag, 1}, {"overlay", Flag}};

inline constexpr Field kCheckBoxGroup[] = {kAnchor, kEnter, kOut, {"members", ElementList}};

// "members" names forms here but elements in kCheckBoxGroup. Both are stored as one text, so only
// the FieldType tells the compiler what to check the names against.
inline constexpr Field kMultiLayerCheckBoxGroup[] = {
    kAnchor, kEnter, kOut, {"members", FormList}, {"discard_layers", Flag}};

// The fallbacks are word positions: direction 1 is "vertical", gravity 2 is "centre_horizontal"
// and magnet 0 is "none".
inline constexpr Field kListView[] = {
    kAnchor, kEnter, kOut, {"direction", Choice, 1, "none vertical horizontal"}, {"bounce", Flag, 1},
    {"gravity", Choice, 2, "left right centre_horizontal top bottom centre_vertical"}, {"margin", Decimal},
    {"inertia", Flag, 1}, {"magnet", Choice, 0, "none centre both_ends left right top bottom"}, {"scroll_bar", Flag},
    {"scroll_bar_inset.x", Integer, 8}, {"scroll_bar_inset.y", Integer, 8}};

inline constexpr Field kSkillButton[] = {
    kAnchor, kEnter, kOut, {"id", Integer}, {"cool_down", Decimal, 1}, {"sweep", Picture}};

// Serves both JoyStick and JoyStickWithFourButton, so a change here alters the records of both.
inline constexpr Field kJoyStick[] = {kAnchor, kEnter, kOut, {"id", Integer}, {"picture", Picture}, {"thumb", Picture}};

inline constexpr Field kSlider[] = {
    kAnchor, kEnter, kOut, {"picture", Picture}, {"colour", Colour, kWhite}, {"progress", Picture}, {"ball", Picture},
    {"percent", Integer}, {"max_percent", Integer, 100}};

// "font_size" is a Decimal here but an Integer in the labels, so it must be read with decimal();
// integer("font_size") doesn't compile for this type.
inline constexpr Field kRichText[] = {
    kAnchor, kEnter, kOut, {"text", Markup}, {"unwrapped", Flag}, {"font", Text}, {"colour", Colour, kWhite},
    {"font_size", Decimal, 32}, {"line_spacing", Decimal}, {"scrollable", Flag}};

// "input_mode" falls back to 6, "single_line", and "input_flag" to 1, "sensitive".
inline constexpr Field kEditBox[] = {
    kAnchor, kEnter, kOut, {"picture", Picture}, {"text", Text}, {"placeholder", Text}, {"colour", Colour, kBlack},
    {"placeholder_colour", Colour, kGrey}, {"font_size", Integer, 32}, {"placeholder_font_size", Integer, 32},
    {"max_length", Integer}, {"input_mode", Choice, 6, "any email numeric phone url decimal single_line"},
    {"input_flag", Choice, 1, "password sensitive capital_words capital_sentences capitals lower_case"},
    {"return_key", Choice, 0, "default done send search go next"}};

// This array and those below it have no anchor, and "enter" moves: it is at 0 here, at 3 in
// kVideoPlayBox and at 2 in kClipBox. Code that handles controls of any type must therefore find
// shared fields by name, as commonField does.
inline constexpr Field kFlowLayoutPanel[] = {
    kEnter, kOut, {"gap.x", Decimal}, {"gap.y", Decimal}, {"rows", Choice, 0, "left centre right"},
    {"items", Choice, 1, "top middle bottom"}, {"block", Choice, 1, "top middle bottom"}};

inline constexpr Field kShrinkGroup[] = {
    kEnter, kOut, {"toggle", Element}, {"members", List}, {"level_variable", Integer, kNone},
    {"duration", Decimal, 0.3}, {"appear_at", Element}};

inline constexpr Field kParticleBox[] = {
    kEnter, kOut, {"delay", Decimal}, {"effect", Particles}, {"auto_remove", Flag},
    {"position_type", Choice, 0, "free relative grouped"}};

// The insets are four separate decimals, unlike the single rectangle text of a progress bar.
inline constexpr Field kScale9SpriteBox[] = {
    kEnter, kOut, {"picture", Picture},
    {"insets.left", Decimal}, {"insets.right", Decimal}, {"insets.top", Decimal}, {"insets.bottom", Decimal},
    {"backdrop", Colour}, kTouch, kOutside};

inline constexpr Field kVideoPlayBox[] = {
    {"source", Choice, 0, "file url"}, {"path", Text}, {"loop", Flag}, kEnter, kOut, {"end", Action, kNone}};

inline constexpr Field kClipBox[] = {
    {"alpha_threshold", Decimal, 0.5}, {"backdrop", Colour}, kEnter, kOut, {"picture", Picture}, {"inverted", Flag}};

inline constexpr Field kRelativeBox[] = {kEnter, kOut, {"place", Choice, 0, kPlaces}};

inline constexpr Field kBGSprite[] = {
    kEnter, kOut, {"picture", PictureFile}, {"wrap.x", Choice, 0, "repeat mirror edge border"},
    {"wrap.y", Choice, 0, "repeat mirror edge border"}, {"border", Colour}};

// The two kUnused entries hold positions 22 and 25, so "pages_z" stays at 23 and "select" at 26.
// The ease fields fall back to -1, which leaves 0 free as a value of its own.
inline constexpr Field kDynamicCheckBoxGroup[] = {
    kEnter, kOut, {"count", Integer, 2}, {"unselected", Picture}, {"selected", Picture}, {"initial", Integer},
    {"selected_percent", Integer, 50}, {"icons", List},
    {"unselected_icon_at.x", Decimal}, {"unselected_icon_at.y", Decimal},
    {"selected_icon_at.x", Decimal}, {"selected_icon_at.y", Decimal}, {"icon_duration", Decimal},
    {"icon_ease", Integer, kNone}, {"texts", List}, {"text_style", List}, {"text_at.x", Decimal},
    {"text_at.y", Decimal}, {"text_mode", Choice, 0, "always never selected unselected"}, {"duration", Decimal, 0.2},
    {"ease", Integer, kNone}, {"pages", FormList}, kUnused, {"pages_z", Integer}, {"keep_touch", Flag}, kUnused,
    {"select", Action, kNone}, {"locked", Picture}, {"locked_entries", List}, {"locked_icon_at.x", Decimal},
    {"locked_icon_at.y", Decimal}, {"highlight", Picture}, {"highlight_ease", Integer, kNone}};
// clang-format on

}  // namespace schema

struct ControlSchema {
    /// What layout sources call the type.
    std::string_view name;
    // Only views one of the arrays above, which have static storage; the size comes from the
    // array.
    std::span<const Field> fields;

    /// The position of a field, or -1.
    constexpr int find(std::string_view field) const {
        for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
            // The first match wins, so of several nameless fields in an array only the first can
            // be found.
            if (fields[i].name == field) return i;
        }
        // ControlFields turns this into a compile error for a name the type lacks, while
        // commonField turns it into the fallback.
        return -1;
    }
};

/// Indexed by ControlType.
inline constexpr std::array<ControlSchema, 24> kControlSchemas = {{
    {"box", schema::kAniBox},
    {"touch_button", schema::kButton},
    {"label", schema::kLabelTTF},
    {"bitmap_label", schema::kLabelFNT},
    {"progress_bar", schema::kProgressBar},
    {"check_box", schema::kCheckBox},
    {"radio_group", schema::kCheckBoxGroup},
    {"layer_group", schema::kMultiLayerCheckBoxGroup},
    {"list", schema::kListView},
    {"skill_button", schema::kSkillButton},
    {"joystick", schema::kJoyStick},
    {"slider", schema::kSlider},
    {"rich_text", schema::kRichText},
    {"edit_box", schema::kEditBox},
    {"direction_pad", schema::kJoyStick},
    {"flow", schema::kFlowLayoutPanel},
    {"shrink_group", schema::kShrinkGroup},
    {"particles", schema::kParticleBox},
    {"image", schema::kScale9SpriteBox},
    {"video", schema::kVideoPlayBox},
    {"clip", schema::kClipBox},
    {"relative_box", schema::kRelativeBox},
    {"tiled_image", schema::kBGSprite},
    {"tab_strip", schema::kDynamicCheckBoxGroup},
}};

// Doesn't check the range: None would become a huge index. A type that comes from a record must be
// checked first, as commonField does.
constexpr const ControlSchema& schemaOf(ControlType type) {
    return kControlSchemas[static_cast<std::size_t>(type)];
}

}  // namespace cc

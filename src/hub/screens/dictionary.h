#pragma once

#include <optional>
#include <vector>

#include "frame/buttons.h"
#include "frame/screen.h"
#include "hub/screens/dictionary_entry.h"
#include "hub/screens/drag_scroll.h"

namespace td {

/// The browser over every gun, boss, outfit set and treasure, a tab for each. What the collection lacks is shown
/// locked, but a tap on any entry opens its card. It covers the whole screen and holds the view at the top of the room;
/// in the theatre, it puts the view back at the notice board, where its books are, as it closes.
class sys_dic final : public par_ui {
public:
    enum class Tab { guns, bosses, outfits, items };

    explicit sys_dic(Tab first) : type(first) {}

    Tab type;

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    /// Says what the first frames of the dictionary open at `first` will draw, for a press that is about to open it.
    static void expect(Canvas& canvas, Tab first);

private:
    enum class State { fading_in, open, closing };

    bool is_grid() const { return type == Tab::guns; }
    /// Where an entry is on the screen, scrolling included.
    Vec2 place_of(int id) const;
    std::optional<int> entry_under(Vec2 point) const;

    void show_tab(Tab tab);
    void listen();
    void click_header(int button);
    void handle_entries();
    void open_card(int id) const;

    void draw_entry(Canvas& canvas, const DictionaryEntry& entry) const;
    void draw_header(Canvas& canvas) const;

    State pp = State::fading_in;
    Buttons header_{{.rest = 1, .pressed = 1.1}};
    std::vector<DictionaryEntry> entries_;
    DragScroll scroll_;
    std::optional<int> btnid;  ///< The entry under the press.
    int ticks_on_tab_ = 0;     ///< The entries pop in by this, one after the other.
    double atime = 0;          ///< The clock of all idle motion.
};

sys_dic& open_dictionary(sys_dic::Tab tab);

}  // namespace td

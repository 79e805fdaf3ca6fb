#pragma once
// Draws the layout's list with an SDL renderer: shapes as filled polygons with an outline, texts
// through the font (cached as textures while they stay on screen). Letters the font lacks (the
// Korean, Japanese and Chinese tables) are drawn from a second font, letter by letter. Owned by the
// window.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "front/Draw_Item.h"

namespace front {

class Painter {
public:
    // Throws std::runtime_error when the font cannot be read; without the second font, the
    // letters only it has show as the first font's blanks.
    Painter(SDL_Renderer* renderer, const std::string& font_file, const std::string& fallback_file = {});
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    float text_width(const std::string& text, float px);
    void paint(const std::vector<Draw_Item>& items);

private:
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    TTF_Font* font(float px, bool fallback = false);
    SDL_Surface* render(const std::string& s, float px);
    Text* text(const std::string& s, float px);
    void draw_text(const Draw_Item& it, float left, float centre_y, float max_w);
    void shape(Shape s, float cx, float cy, float w, float h, float degrees, SDL_Color fill, bool flip);
    void polygon(const std::vector<SDL_FPoint>& pts, SDL_FPoint centre, SDL_Color fill, SDL_Color edge);
    void box(float cx, float cy, float w, float h, SDL_Color fill, SDL_Color edge, float radius);
    void purge();

    SDL_Renderer* m_renderer;
    std::string m_font_file, m_fallback_file;
    std::map<std::pair<bool, int>, TTF_Font*> m_fonts;
    std::unordered_map<std::string, Text> m_texts;
    std::uint64_t m_frame = 0;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<SDL_FPoint> m_loop;
};

}  // namespace front

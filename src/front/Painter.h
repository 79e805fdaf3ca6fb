#pragma once
// Draws the layout's list with an SDL renderer: shapes as filled polygons with an outline, texts
// through the font (cached as textures while they stay on screen). Owned by the window.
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
    // Throws std::runtime_error when the font cannot be read.
    Painter(SDL_Renderer* renderer, const std::string& font_file);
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
    TTF_Font* font(float px);
    Text* text(const std::string& s, float px);
    void draw_text(const Draw_Item& it, float left, float centre_y, float max_w);
    void shape(Shape s, float cx, float cy, float w, float h, float degrees, SDL_Color fill, bool flip);
    void polygon(const std::vector<SDL_FPoint>& pts, SDL_FPoint centre, SDL_Color fill, SDL_Color edge);
    void box(float cx, float cy, float w, float h, SDL_Color fill, SDL_Color edge, float radius);
    void purge();

    SDL_Renderer* m_renderer;
    std::string m_font_file;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<std::string, Text> m_texts;
    std::uint64_t m_frame = 0;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<SDL_FPoint> m_loop;
};

}  // namespace front

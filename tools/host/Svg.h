// Pictures of the pages: each frame the plug-in draws, as an SVG of the game's
// 640 x 480 screen with a legend strip below it. The panel and the highlight
// are rectangles; every text stands at its position, in its colour. Selectors
// are the stand-in host's own choice: font 0 is 10 px, font 1 is 15 px bold;
// menu colour 3 is light grey, 4 is amber, others magenta. As in the game, a
// text after SelectMenuColour with no SetTextColour since takes the menu colour.
// Keeps one frame in a fixed buffer; a frame longer than it is cut.
#pragma once

#include <direct.h>
#include <stdarg.h>
#include <stdio.h>

class FrameWriter {
public:
    void SetFolder(const char* folder) {
        snprintf(folder_, sizeof folder_, "%s", folder);
        _mkdir(folder_);
    }

    void Begin(const char* kind) {
        if (!folder_[0]) return;
        kind_ = kind;
        length_ = 0;
        font_ = 0;
        useMenuColour_ = true;
        snprintf(menuColour_, sizeof menuColour_, "%s", MenuColourName(3));
        Put("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"520\" "
            "viewBox=\"0 0 640 520\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n"
            "<rect x=\"0\" y=\"0\" width=\"640\" height=\"480\" fill=\"#1b2330\"/>\n");
    }

    void Panel(float x, float y, float width, float height) {
        if (!folder_[0]) return;
        Put("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"#2c3a4f\" stroke=\"#51657f\"/>\n",
            x, y, width, height);
    }

    void Highlight(float x, float y, float width, float height) {
        if (!folder_[0]) return;
        Put("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"#3f6fb5\" fill-opacity=\"0.55\"/>\n",
            x, y, width, height);
    }

    void Font(int font) { font_ = font; }

    void MenuColour(int colour) {
        snprintf(menuColour_, sizeof menuColour_, "%s", MenuColourName(colour));
        useMenuColour_ = true;
    }

    void TextColour(float red, float green, float blue, float alpha) {
        snprintf(textColour_, sizeof textColour_, "rgba(%d,%d,%d,%.3g)", Channel(red), Channel(green),
                 Channel(blue), static_cast<double>(alpha));
        useMenuColour_ = false;
    }

    void Text(float x, float y, const char* text) {
        if (!folder_[0]) return;
        // The game places a text by its top left corner; SVG by its baseline.
        const int size = font_ == 1 ? 15 : 10;
        Put("<text x=\"%g\" y=\"%g\" font-size=\"%d\"%s fill=\"%s\" xml:space=\"preserve\">", x,
            y + 0.8f * static_cast<float>(size), size, font_ == 1 ? " font-weight=\"bold\"" : "",
            useMenuColour_ ? menuColour_ : textColour_);
        for (const char* p = text; *p; ++p) {
            switch (*p) {
            case '&': Put("&amp;"); break;
            case '<': Put("&lt;"); break;
            case '>': Put("&gt;"); break;
            default:
                if (static_cast<unsigned char>(*p) >= 32 && static_cast<unsigned char>(*p) < 127)
                    Put("%c", *p);
                else
                    Put("?");
            }
        }
        Put("</text>\n");
    }

    void End() {
        if (!folder_[0]) return;
        Put("<rect x=\"0\" y=\"480\" width=\"640\" height=\"40\" fill=\"#ffffff\"/>\n"
            "<text x=\"8\" y=\"496\" font-size=\"11\" fill=\"#000\">Legend: font 0 = 10 px, "
            "font 1 = 15 px bold; menu colour 3 grey, 4 amber; blue bar = highlight</text>\n"
            "<text x=\"8\" y=\"512\" font-size=\"11\" fill=\"#000\">%s page, frame %d</text>\n</svg>\n",
            kind_, frameNumber_ + 1);
        char path[400];
        snprintf(path, sizeof path, "%s\\frame-%04d-%s.svg", folder_, ++frameNumber_, kind_);
        FILE* file = fopen(path, "wb");
        if (!file) return;
        fwrite(buffer_, 1, static_cast<size_t>(length_), file);
        fclose(file);
    }

private:
    static int Channel(float value) {
        if (!(value > 0.0f)) return 0;
        if (value >= 1.0f) return 255;
        return static_cast<int>(value * 255.0f + 0.5f);
    }

    static const char* MenuColourName(int colour) {
        return colour == 3 ? "#d8dde6" : colour == 4 ? "#ffbf3c" : "#ff40ff";
    }

    void Put(const char* format, ...) {
        va_list args;
        va_start(args, format);
        int room = static_cast<int>(sizeof buffer_) - length_;
        int n = vsnprintf(buffer_ + length_, static_cast<size_t>(room), format, args);
        va_end(args);
        if (n > 0) length_ += n < room ? n : room - 1;
    }

    char folder_[300] = "";
    const char* kind_ = "menu";
    int frameNumber_ = 0;
    int font_ = 0;
    bool useMenuColour_ = true;
    char menuColour_[16] = "";
    char textColour_[48] = "";
    char buffer_[256 * 1024];
    int length_ = 0;
};

// The host's one picture writer; writes nothing until SetFolder is called.
FrameWriter& Frames();

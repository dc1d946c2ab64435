/*
 * Renders SVG sprites through SDL2_image (the same nanosvg rasteriser the game uses) into one PNG, so a change to
 * the generated art can be looked at before it ships, and so what we look at is what players will see.
 *
 *   cc tools/art/svg_sheet.c -o /tmp/svg_sheet $(pkg-config --cflags --libs SDL2_image SDL2_ttf)
 *   /tmp/svg_sheet sheet out.png CELL COLUMNS BACKGROUND file.svg...   contact sheet, labelled cells
 *   /tmp/svg_sheet single out.png WIDTH HEIGHT file.svg                one sprite at an exact pixel size
 *   /tmp/svg_sheet compose out.png WIDTH HEIGHT file.svg X Y W H ...   sprites placed on one canvas (a mock-up
 *                                                                      of a screen; X, Y from the top-left)
 *
 * BACKGROUND is a hex colour such as 2B3F73, or "checker" to show transparency. Sprites are scaled to fill their
 * cell; with SHEET_NATIVE=1 in the environment, sprites smaller than the cell are shown at their own size.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *kFontPath = "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Regular.otf";
static const int kLabelHeight = 18;

static SDL_Surface *LoadSvgAt(const char *path, int width, int height)
{
    SDL_RWops *file = SDL_RWFromFile(path, "rb");
    if (file == NULL) {
        fprintf(stderr, "cannot open %s\n", path);
        return NULL;
    }
    SDL_Surface *surface = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    if (surface == NULL) {
        fprintf(stderr, "cannot render %s: %s\n", path, IMG_GetError());
    }
    return surface;
}

static void FillBackground(SDL_Surface *target, const SDL_Rect *area, const char *background)
{
    if (strcmp(background, "checker") == 0) {
        const int square = 8;
        for (int y = 0; y < area->h; y += square) {
            for (int x = 0; x < area->w; x += square) {
                SDL_Rect cell = {area->x + x, area->y + y, square, square};
                if (cell.x + cell.w > area->x + area->w) cell.w = area->x + area->w - cell.x;
                if (cell.y + cell.h > area->y + area->h) cell.h = area->y + area->h - cell.y;
                int light = ((x / square) + (y / square)) % 2 == 0;
                SDL_FillRect(target, &cell, SDL_MapRGB(target->format, light ? 200 : 160, light ? 200 : 160,
                                                       light ? 200 : 160));
            }
        }
        return;
    }
    unsigned int rgb = (unsigned int)strtoul(background, NULL, 16);
    SDL_FillRect(target, area, SDL_MapRGB(target->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
}

static int RenderSingle(const char *out, int width, int height, const char *svg)
{
    SDL_Surface *surface = LoadSvgAt(svg, width, height);
    if (surface == NULL) return 1;
    int result = IMG_SavePNG(surface, out) == 0 ? 0 : 1;
    SDL_FreeSurface(surface);
    return result;
}

static int RenderSheet(const char *out, int cell, int columns, const char *background, int count, char **files)
{
    TTF_Font *font = TTF_OpenFont(kFontPath, 12);
    int rows = (count + columns - 1) / columns;
    int cellHeight = cell + kLabelHeight;
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cell, rows * cellHeight, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, NULL, SDL_MapRGB(sheet->format, 40, 40, 40));
    int failures = 0;
    const char *nativeSetting = getenv("SHEET_NATIVE");
    int native = nativeSetting != NULL && strcmp(nativeSetting, "1") == 0;
    for (int i = 0; i < count; ++i) {
        SDL_Rect area = {(i % columns) * cell, (i / columns) * cellHeight, cell, cell};
        SDL_Rect inner = {area.x + 2, area.y + 2, cell - 4, cell - 4};
        FillBackground(sheet, &inner, background);

        SDL_Surface *natural = LoadSvgAt(files[i], 0, 0);
        if (natural == NULL) {
            ++failures;
            continue;
        }
        double scale = (double)(cell - 8) / (natural->w > natural->h ? natural->w : natural->h);
        if (native && scale > 1.0) scale = 1.0;
        int width = (int)(natural->w * scale + 0.5);
        int height = (int)(natural->h * scale + 0.5);
        SDL_FreeSurface(natural);
        SDL_Surface *sprite = LoadSvgAt(files[i], width, height);
        if (sprite == NULL) {
            ++failures;
            continue;
        }
        SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
        SDL_Rect place = {area.x + (cell - sprite->w) / 2, area.y + (cell - sprite->h) / 2, sprite->w, sprite->h};
        SDL_BlitSurface(sprite, NULL, sheet, &place);
        SDL_FreeSurface(sprite);

        if (font != NULL) {
            const char *name = strrchr(files[i], '/');
            name = name ? name + 1 : files[i];
            SDL_Color white = {230, 230, 230, 255};
            SDL_Surface *label = TTF_RenderUTF8_Blended(font, name, white);
            if (label != NULL) {
                SDL_Rect at = {area.x + 3, area.y + cell + 1, label->w, label->h};
                SDL_BlitSurface(label, NULL, sheet, &at);
                SDL_FreeSurface(label);
            }
        }
    }
    int saved = IMG_SavePNG(sheet, out) == 0;
    SDL_FreeSurface(sheet);
    if (font != NULL) TTF_CloseFont(font);
    return saved && failures == 0 ? 0 : 1;
}

static int RenderComposition(const char *out, int width, int height, int count, char **items)
{
    SDL_Surface *canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(canvas, NULL, SDL_MapRGBA(canvas->format, 0, 0, 0, 255));
    int failures = 0;
    for (int i = 0; i + 4 < count; i += 5) {
        int w = atoi(items[i + 3]);
        int h = atoi(items[i + 4]);
        SDL_Surface *sprite = LoadSvgAt(items[i], w, h);
        if (sprite == NULL) {
            ++failures;
            continue;
        }
        SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
        SDL_Rect place = {atoi(items[i + 1]), atoi(items[i + 2]), sprite->w, sprite->h};
        SDL_BlitSurface(sprite, NULL, canvas, &place);
        SDL_FreeSurface(sprite);
    }
    int saved = IMG_SavePNG(canvas, out) == 0;
    SDL_FreeSurface(canvas);
    return saved && failures == 0 ? 0 : 1;
}

int main(int argc, char **argv)
{
    if (argc >= 5 && strcmp(argv[1], "compose") == 0) {
        return RenderComposition(argv[2], atoi(argv[3]), atoi(argv[4]), argc - 5, argv + 5);
    }
    if (argc >= 6 && strcmp(argv[1], "single") == 0) {
        return RenderSingle(argv[2], atoi(argv[3]), atoi(argv[4]), argv[5]);
    }
    if (argc >= 7 && strcmp(argv[1], "sheet") == 0) {
        if (TTF_Init() != 0) fprintf(stderr, "no labels: %s\n", TTF_GetError());
        int result = RenderSheet(argv[2], atoi(argv[3]), atoi(argv[4]), argv[5], argc - 6, argv + 6);
        TTF_Quit();
        return result;
    }
    fprintf(stderr, "usage: %s sheet out.png CELL COLUMNS BACKGROUND file.svg...\n"
                    "       %s single out.png WIDTH HEIGHT file.svg\n"
                    "       %s compose out.png WIDTH HEIGHT file.svg X Y W H...\n", argv[0], argv[0], argv[0]);
    return 2;
}

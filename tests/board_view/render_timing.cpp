// Prints the median time of one full board drawing in the main window's paint area.
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "board_view/renderer.h"
#include "game/board.h"

int main(int argc, char** argv)
{
    // Runs without a display unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    quimbel::Board board;
    board.BoardSize = 8;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int digit = (x + 2 * y) % 7 + 1;
            board.Solution[x][y] = digit;
            // Givens in a third of the cells, right and wrong entries in the rest.
            if ((x + y) % 3 == 0)
                board.Givens[x][y] = board.Entries[x][y] = digit;
            else if ((x * y) % 4 != 0)
                board.Entries[x][y] = (x + y) % 2 == 0 ? digit : digit % 7 + 1;
            board.WallRight[y][x] = (x + y) % 4 == 0 && x < 8;
            board.WallBelow[x][y] = (x * y) % 5 == 1 && y < 8;
        }
    }
    board.ShowCorrect = true;

    const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    std::vector<double> micros;
    micros.reserve(rounds);
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const QImage image = quimbel::renderBoard(board, 618, 631);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("renderBoard 618x631, 8x8, ShowCorrect on: median %.1f us, "
                "10th %.1f us, 90th %.1f us over %d drawings\n",
                micros[micros.size() / 2], micros[micros.size() / 10],
                micros[micros.size() * 9 / 10], rounds);
    return 0;
}

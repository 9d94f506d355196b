#pragma once
// What the release, arrival and reopen screens share: their keys (Escape closes, Ctrl+K saves a
// capture of the screen, F1 is the screen's help), a key that acts on the screen, and their
// registration. The manifest list screens take the same keys.

#include <QKeySequence>

#include <functional>

class QWidget;

namespace cv::manifests {

// F1 runs `ajuda` (nothing when empty).
void teclasDaChegada(QWidget *tela, std::function<void()> ajuda = {});
void teclaDaChegada(QWidget *tela, const QKeySequence &tecla, std::function<void()> acao);

// TForm_LiberacaoDeViagem, TForm_ConfirmacaoChegadaVeiculo and TForm_LiberarViagem.
void registraTelasDaChegada();

} // namespace cv::manifests

#pragma once
// What the release, arrival and reopen screens share: their keys (Escape closes, Ctrl+K saves a
// capture of the screen, F1 presses help), a key that acts on the screen, and their registration.

#include <QKeySequence>

#include <functional>

class QWidget;

namespace cv::manifests {

void teclasDaChegada(QWidget *tela);
void teclaDaChegada(QWidget *tela, const QKeySequence &tecla, std::function<void()> acao);

// TForm_LiberacaoDeViagem, TForm_ConfirmacaoChegadaVeiculo and TForm_LiberarViagem.
void registraTelasDaChegada();

} // namespace cv::manifests

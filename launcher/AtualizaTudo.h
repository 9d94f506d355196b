#pragma once
// The update window TForm_AtualizaTudo: downloads one outdated file a second after it opens,
// showing the progress, and closes itself a second after the download. A failed download
// leaves it open with the failure and a "Fechar" button.

#include "launcher/Atualizacao.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace cv::launcher {

class TForm_AtualizaTudo : public QDialog {
    Q_OBJECT
public:
    TForm_AtualizaTudo(LinhaVersao linha, std::unique_ptr<TransporteDeAtualizacao> transporte, QWidget *parent = nullptr);
    ~TForm_AtualizaTudo() override;

    QLabel *Panel_Arquivo;
    QProgressBar *RzProgressBar_Atualiza;
    QTimer *Timer_Atualiza;
    QTimer *Timer_FecharForm;
    QPushButton *Button_Fechar;

    void Timer_AtualizaTimer();
    ResultadoDaAtualizacao resultado() const { return m_resultado; }
    void reject() override;   // Escape closes only once the window may close

private:
    LinhaVersao m_linha;
    std::unique_ptr<TransporteDeAtualizacao> m_transporte;
    ResultadoDaAtualizacao m_resultado = ResultadoDaAtualizacao::AusenteNoServidor;
    bool m_podeFechar = false;
};

} // namespace cv::launcher

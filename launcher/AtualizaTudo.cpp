/*
 * Runs one file's update inside a dialog driven by two timers. The constructor builds the widgets
 * and starts the first timer, whose tick runs the blocking download and moves the bar from the
 * progress callback. The result then picks the ending: three failures show a message and the
 * Fechar button, the other results start the second timer, which accepts the dialog. A flag set
 * just before each accept keeps the window from being dismissed earlier.
 */
#include "launcher/AtualizaTudo.h"

#include "platform/ui/MessageSink.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::launcher {

TForm_AtualizaTudo::TForm_AtualizaTudo(LinhaVersao linha, std::unique_ptr<TransporteDeAtualizacao> transporte, QWidget *parent)
    : QDialog(parent), m_linha(std::move(linha)), m_transporte(std::move(transporte))
{
    setObjectName(QStringLiteral("Form_AtualizaTudo"));
    setWindowTitle(QString(23, QLatin1Char(' ')) + QStringLiteral("Atualização Automática do Carrovelox 3.0 - Por favor aguarde..."));
    setToolTip(QStringLiteral("Aguarde...Atualizando o Menu do Carrovelox 3.0"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    m_linha.Pasta = m_linha.Pasta.trimmed();
    m_linha.Arquivo = m_linha.Arquivo.trimmed();
    m_linha.PastaFTP = m_linha.PastaFTP.trimmed();

    auto *v = new QVBoxLayout(this);
    Panel_Arquivo = new QLabel(QStringLiteral("Efetuando Download do arquivo"), this);
    Panel_Arquivo->setObjectName(QStringLiteral("Panel_Arquivo"));
    RzProgressBar_Atualiza = new QProgressBar(this);
    RzProgressBar_Atualiza->setObjectName(QStringLiteral("RzProgressBar_Atualiza"));
    RzProgressBar_Atualiza->setFormat(QStringLiteral("%p%"));
    Button_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    Button_Fechar->hide();
    connect(Button_Fechar, &QPushButton::clicked, this, [this] {
        m_podeFechar = true;
        accept();
    });
    v->addWidget(Panel_Arquivo);
    v->addWidget(RzProgressBar_Atualiza);
    v->addWidget(Button_Fechar, 0, Qt::AlignRight);
    resize(520, 110);

    Timer_Atualiza = new QTimer(this);
    Timer_Atualiza->setInterval(1000);
    connect(Timer_Atualiza, &QTimer::timeout, this, &TForm_AtualizaTudo::Timer_AtualizaTimer);
    Timer_FecharForm = new QTimer(this);
    Timer_FecharForm->setInterval(1000);
    connect(Timer_FecharForm, &QTimer::timeout, this, [this] {
        Timer_FecharForm->stop();
        m_podeFechar = true;
        accept();
    });
    Timer_Atualiza->start();
}

TForm_AtualizaTudo::~TForm_AtualizaTudo() = default;

// QDialog's close event also goes through reject and is ignored while the dialog stays visible, so
// this test covers closing from the window manager too.
void TForm_AtualizaTudo::reject()
{
    if (m_podeFechar)
        QDialog::reject();
}

void TForm_AtualizaTudo::Timer_AtualizaTimer()
{
    // Stopped before the download because the progress callback pumps events: a timer still
    // running would fire again and start a second download inside the first.
    Timer_Atualiza->stop();
    RzProgressBar_Atualiza->setRange(0, 100);
    RzProgressBar_Atualiza->setValue(0);
    Panel_Arquivo->setText(QStringLiteral("Efetuando Download do arquivo -> ") + m_linha.Arquivo);
    m_resultado = atualizaArquivo(m_linha, *m_transporte, [this](qint64 feito, qint64 total) {
        // A total of 0 means the size is not known yet, and dividing by it must be avoided. With
        // 512 of 2048 bytes the bar shows 25.
        if (total > 0) {
            RzProgressBar_Atualiza->setValue(int(feito * 100 / total));
            RzProgressBar_Atualiza->repaint();
        }
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (m_resultado == ResultadoDaAtualizacao::FalhaNoDownload || m_resultado == ResultadoDaAtualizacao::DigestoRecusado
        || m_resultado == ResultadoDaAtualizacao::CaminhoRecusado) {
        ui::showMessage(mensagemDeFalha(m_linha.Pasta));
        // the window stays, but the user can close it
        Button_Fechar->show();
        return;
    }
    // AusenteNoServidor and FalhaNoServidor also end here, so the window closes without a message;
    // resultado() still tells them from Atualizado.
    Timer_FecharForm->start();
}

} // namespace cv::launcher

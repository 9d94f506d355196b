/*
 * Each key becomes a QShortcut owned by its screen, so the binding is destroyed with the screen.
 * Registration only forwards to the three screens' own functions.
 */
#include "manifests/TelasDaChegada.h"

#include "manifests/ConfirmacaoChegadaVeiculo.h"
#include "manifests/LiberacaoDeViagem.h"
#include "manifests/LiberarViagem.h"
#include "platform/ui/MessageSink.h"
#include "shell/DiversosTela.h"

#include <QShortcut>
#include <QWidget>

namespace cv::manifests {

void teclaDaChegada(QWidget *tela, const QKeySequence &tecla, std::function<void()> acao)
{
    auto *s = new QShortcut(tecla, tela);
    // Fires only while focus is in `tela` or its children, so two screens in one window can both
    // bind Escape without ambiguity.
    s->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(s, &QShortcut::activated, tela, std::move(acao));
}

void teclasDaChegada(QWidget *tela, std::function<void()> ajuda)
{
    teclaDaChegada(tela, QKeySequence(Qt::Key_Escape), [tela] { tela->close(); });
    teclaDaChegada(tela, QKeySequence(Qt::CTRL | Qt::Key_K), [tela] {
        // An exception must not escape into Qt's event loop, so a failed capture becomes a
        // message.
        try {
            shell::CapturaTela(tela);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
    shell::TeclaDeAjuda(tela, std::move(ajuda));
}

void registraTelasDaChegada()
{
    registraTelaDeLiberacaoDeViagem();
    registraTelaDeConfirmacaoChegadaVeiculo();
    registraTelaDeLiberarViagem();
}

} // namespace cv::manifests

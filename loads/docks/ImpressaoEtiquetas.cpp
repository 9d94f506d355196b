/*
 * Prints a run of batch labels: the quantity is checked and confirmed, the destination is resolved
 * from the ini file, the numbers are reserved on the server, and each number then becomes one
 * label written to a file or sent to a print queue. destinoDasEtiquetas settles the destination on
 * its own, without touching the form. gerarEtiquetas leaves its outcome in m_impressas and
 * m_reservados, which can be read once it returns.
 */
#include "loads/docks/ImpressaoEtiquetas.h"

#include "loads/docks/RegrasDasDocas.h"
#include "platform/data/DataPacket.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/HostIni.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace cv::loads::docas {

namespace {
QString et8(const char *t) { return QString::fromUtf8(t); }
constexpr auto ArquivoPadrao = "EtiquetasDeLote.prn";
} // namespace

DestinoDasEtiquetas destinoDasEtiquetas(const QString &hostIni)
{
    const os::IniFile ini(hostIni);
    const QString secao = QStringLiteral("Impressoras");
    const QString arquivo = ini.readString(secao, QStringLiteral("EtiquetaDeLoteArquivo")).trimmed();
    const QString fila = ini.readString(secao, QStringLiteral("EtiquetaDeLote")).trimmed();
    DestinoDasEtiquetas d;
    // A configured file wins over a queue: the queue is taken when the file setting is empty and
    // the queue is not. Both values were trimmed, so a setting of blanks counts as absent.
    if (arquivo.isEmpty() && !fila.isEmpty()) {
        d.fila = fila.compare(QLatin1String("LPT1"), Qt::CaseInsensitive) == 0 ? QString() : fila;
        return d;
    }
    const QString nome = arquivo.isEmpty() ? QLatin1String(ArquivoPadrao) : arquivo;
    // Without a path the name cannot be used, so erro is filled and arquivo stays empty. Callers
    // must test erro first, because an empty arquivo with an empty fila also means the default
    // queue.
    if (const auto caminho = os::installationPath(nome))
        d.arquivo = *caminho;
    else
        d.erro = et8("O arquivo da impressora de etiquetas (%1) deve ficar na pasta da instalação.").arg(nome);
    return d;
}

TForm_ImpressaoEtiquetas::TForm_ImpressaoEtiquetas(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_ImpressaoEtiquetas"));
    setWindowTitle(et8("Impressão de Eitquetas código de barras"));
    // The form is deleted when it closes, so it must be created with new, and no pointer to it may
    // be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(et8("Quantidade de etiquetas"), this), 0, 0);
    Edit_Quantidade = new QDoubleSpinBox(this);
    Edit_Quantidade->setObjectName(QStringLiteral("Edit_Quantidade"));
    Edit_Quantidade->setDecimals(2);
    Edit_Quantidade->setRange(-99999, 99999);
    Edit_Quantidade->setButtonSymbols(QAbstractSpinBox::NoButtons);
    g->addWidget(Edit_Quantidade, 0, 1);
    auto *barra = new QToolBar(this);
    Button_GerarEtiquetas = new QToolButton(barra);
    Button_GerarEtiquetas->setObjectName(QStringLiteral("Button_GerarEtiquetas"));
    Button_GerarEtiquetas->setText(et8("Gerar Etiquetas"));
    Button_GerarEtiquetas->setToolTip(et8("Impressão de Etiquetas vazias"));
    Button_Sair = new QToolButton(barra);
    Button_Sair->setObjectName(QStringLiteral("Button_Sair"));
    Button_Sair->setText(et8("&Sair"));
    barra->addWidget(Button_GerarEtiquetas);
    barra->addWidget(Button_Sair);
    g->addWidget(barra, 1, 0, 1, 2);
    connect(Button_GerarEtiquetas, &QToolButton::clicked, this, &TForm_ImpressaoEtiquetas::gerarEtiquetas);
    connect(Button_Sair, &QToolButton::clicked, this, &QWidget::close);
    setMinimumWidth(380);
}

// The numbers are reserved in one call before anything prints, so a run never holds the
// numbering while the printer works; a failure says what was printed and what was reserved,
// since those numbers stay taken.
void TForm_ImpressaoEtiquetas::gerarEtiquetas()
{
    // The fraction is dropped, not rounded: 2.75 gives 2 labels, while 0.9 gives 0 and ends here,
    // as a negative quantity does.
    const int quantidade = int(std::trunc(Edit_Quantidade->value()));
    if (quantidade <= 0)
        return;
    if (ui::messageBox(et8("Confirme IMPRESSORA OK e início da IMPRESSÃO ?"), {}, ui::MessageButtons::YesNo, ui::MessageIcon::Question)
        != ui::MessageResult::Yes)
        return;
    // Cleared after the confirmation, so a run the user declines keeps the previous run's figures.
    m_impressas = 0;
    m_reservados.clear();
    // The destination is settled before the reservation, so an unusable setting costs no numbers.
    const DestinoDasEtiquetas destino = destinoDasEtiquetas(shell::caminhoDoHostIni());
    if (!destino.erro.isEmpty()) {
        ui::messageBox(destino.erro, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    try {
        const data::DataPacket lotes =
            m_logistica->appServer().call(QStringLiteral("ReservaLotesDeEtiqueta"), {quantidade}).value<data::DataPacket>();
        for (const data::Row &r : lotes.rows)
            m_reservados << r.value(0).toString().trimmed();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    const QString filial = shell::Config().Filial.trimmed();
    QString falha;
    QFile arquivo(destino.arquivo);
    // Truncate makes the file hold the labels of one run. If it cannot be opened, the loop stops
    // on its first pass and the message reports 0 printed beside the reserved numbers.
    if (!destino.arquivo.isEmpty() && !arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        falha = et8("Não foi possível gravar em %1.").arg(destino.arquivo);
    for (const QString &lote : std::as_const(m_reservados)) {
        if (!falha.isEmpty())
            break;
        const QByteArray etiqueta = etiquetaDoLote(filial, lote);
        if (!destino.arquivo.isEmpty()) {
            // Flushing after each label keeps m_impressas to labels that have left the program's
            // own buffer.
            if (arquivo.write(etiqueta) != etiqueta.size() || !arquivo.flush()) {
                falha = et8("Não foi possível gravar em %1.").arg(destino.arquivo);
                break;
            }
        } else {
            print::TextSettings s;
            s.queue = destino.fila;
            s.title = et8("Etiqueta ") + lote;
            if (!print::sendRawBytes(etiqueta, s)) {
                falha = et8("A impressora de etiquetas não aceitou a impressão.");
                break;
            }
        }
        ++m_impressas;
    }
    if (falha.isEmpty())
        return;
    // The arg calls bind to the last string alone, so a percent sign in a path inside falha is not
    // taken for a place marker.
    ui::messageBox(falha + et8("\r\r") + et8("%1 etiqueta(s) impressa(s) de %2. Lotes reservados: %3.")
                                            .arg(m_impressas)
                                            .arg(m_reservados.size())
                                            .arg(m_reservados.join(QStringLiteral(", "))),
                   {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
}

} // namespace cv::loads::docas

/*
 * Lists the current branch's trips that await release and releases the selected one through the
 * server. The constructor builds the dataset, grid and buttons and runs Listar once; F5 and F6
 * click the buttons, so keys and mouse take the same path. Liberar works on the dataset's current
 * row: it applies the vehicle checks if the configuration asks for them, asks for confirmation,
 * calls LiberarMotorista and lists again. Both methods share the dataset, which needs its server,
 * provider and command text before Listar opens it.
 */
#include "manifests/LiberacaoDeViagem.h"

#include "manifests/ConsultasDaChegada.h"
#include "manifests/ControlesDaViagem.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/TelasDaChegada.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

namespace {

// A field absent from the result reads as an empty string, so callers cannot tell it from a blank
// value.
QString campoDaLiberacao(const ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

} // namespace

TForm_LiberacaoDeViagem::TForm_LiberacaoDeViagem(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_LiberacaoDeViagem"));
    setWindowTitle(QString::fromUtf8("Liberação de Motorista para Viagem"));
    // Closing destroys the widget together with the dataset, its child, so a pointer to the screen
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Viagem = nomeado(new ClientDataSet(this), "ClientDataSet_Viagem");
    ClientDataSet_Viagem->setRemoteServer(m_operacional);
    ClientDataSet_Viagem->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Viagem->setCommandText(QString::fromUtf8(consulta::ViagensParaLiberar));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Listar = botaoDaBarra(barra, "BitBtn_Listar", QStringLiteral("Listar Viagens F5"));
    BitBtn_Liberar = botaoDaBarra(barra, "BitBtn_Liberar", QStringLiteral("Libera Viagem F6 "));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();

    DBGrid_Viagem = registers::novaGrade(this, "DBGrid_Viagem", ClientDataSet_Viagem,
                                         {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                                          {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
                                          {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                          {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                          {QStringLiteral("Situacao"), QString::fromUtf8("Situação"), 180, {}},
                                          {QStringLiteral("Nome"), QStringLiteral("Motorista"), 260, {}}},
                                         registers::LinhaAtual::PelaSelecao);
    // the MDI frame opens at the screen's size hint: room for every column
    DBGrid_Viagem->setMinimumSize(760, 260);
    raiz->addWidget(DBGrid_Viagem, 1);

    connect(BitBtn_Listar, &QToolButton::clicked, this, &TForm_LiberacaoDeViagem::Listar);
    connect(BitBtn_Liberar, &QToolButton::clicked, this, &TForm_LiberacaoDeViagem::Liberar);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    teclasDaChegada(this);
    // the keys the buttons name press them
    teclaDaChegada(this, QKeySequence(Qt::Key_F5), [this] { BitBtn_Listar->click(); });
    teclaDaChegada(this, QKeySequence(Qt::Key_F6), [this] { BitBtn_Liberar->click(); });

    // A failed first query must not leave the constructor: it is shown as a message and the screen
    // still opens, with the list button at hand to try again.
    try {
        Listar();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_LiberacaoDeViagem::Listar()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    // Closed before the parameters change, so that open() starts a fresh query. The branch is read
    // from the session at each call.
    v->close();
    v->setParam(QStringLiteral("P0"), shell::Config().Filial);
    v->setParam(QStringLiteral("P1"), texto(SituacaoDaViagem::AguardandoLiberacao));
    v->open();
}

void TForm_LiberacaoDeViagem::Liberar()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    if (!v->active() || v->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Viagem para ser Liberada..."));
        return;
    }
    // Taken as text before the checks and the confirmation, so that these and the server call
    // refer to the same trip.
    const QString filial = campoDaLiberacao(v, "Filial"), numero = campoDaLiberacao(v, "NumeroDaViagem");
    if (shell::Config().ForcarCheckListSim) {
        const data::Field *usada = v->findField(QStringLiteral("VeiculoViagemLiberada"));
        // Goes on if the field is missing, null or holds this very trip: for trip 00001234, a
        // value of 00001234 passes and 00001200 is refused. Trimmed texts are compared, not
        // numbers, so leading zeros count.
        if (usada && !usada->isNull() && usada->asString().trimmed() != numero) {
            ui::messageBox(QString::fromUtf8("Esse veículo já foi utilizado na viagem ") + usada->asString().trimmed()
                               + QString::fromUtf8(".\rÉ necessário escolher outro veículo e fazer seu check-list para liberação "
                                                   "desta viagem."),
                           {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            return;
        }
        // Here absence refuses: a missing or blank evaluation reads as empty, which is not
        // APROVADO.
        if (campoDaLiberacao(v, "SituacaoVeiculo") != QLatin1String("APROVADO")) {
            ui::messageBox(QString::fromUtf8("A viagem não poderá ser liberada pois o veículo ") + campoDaLiberacao(v, "Placa")
                               + QString::fromUtf8(" não passou no check-list."),
                           {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            return;
        }
    }
    if (!ui::askYesNo(QString::fromUtf8("Confirma a Liberação do Motorista para Viagem")))
        return;
    bool liberado = false;
    try {
        liberado = m_operacional->appServer()
                       .call(QStringLiteral("LiberarMotorista"), {filial, numero, shell::Config().Login})
                       .toBool();
    } catch (const std::exception &e) {
        // the server's own refusal (a check-list that no longer holds) ends the operation
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // A plain false from the server ends without a message and leaves the list as it was; a
    // refusal with a reason arrives as the exception above.
    if (!liberado)
        return;
    // The list is read again before the message appears, so the grid already shows the new state
    // behind it.
    Listar();
    ui::showMessage(QString::fromUtf8("Ok - Motorista Liberado...!"));
}

void registraTelaDeLiberacaoDeViagem()
{
    // The factory passes no broker, so the screen takes the module's own. The registered name
    // carries the leading T that the object name lacks.
    ui::registerScreen(QStringLiteral("TForm_LiberacaoDeViagem"), [] { return new TForm_LiberacaoDeViagem; });
}

} // namespace cv::manifests

/*
 * Lists the session user's ROCs for one date, with the history of the current row below, and
 * prints them. ListaDeRoc holds all the behaviour; the two classes at the end only choose the
 * side, sent or received, which sets the titles and the direction of the search. Pesquisar first
 * gives the server the criteria and then opens the list, and each move in the list reloads the
 * history. Both reads use the licence broker, while the operational one serves only the printing.
 * Novo leaves the recording of a new occurrence to another screen, found by its registered name.
 */
#include "delivery/occurrences/ROCEnviado.h"
#include "platform/ui/DateEdit.h"

#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/occurrences/BarraDasTelas.h"
#include "delivery/occurrences/ConsultasDeOcorrencias.h"
#include "delivery/printouts/ImpRoc.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

QString textoRoc(const char *s) { return QString::fromUtf8(s); }

} // namespace

// The side is fixed for the life of the screen. It is kept in m_lado because Pesquisar needs it
// again after the titles have been set here.
ListaDeRoc::ListaDeRoc(Lado lado, remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_lado(lado), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(brokerOperacional(operacional))
{
    const bool enviados = lado == Lado::Enviados;
    setObjectName(enviados ? QStringLiteral("Form_ROCEnviado") : QStringLiteral("Form_ROCRecebidos"));
    setWindowTitle(enviados ? textoRoc("Meus ROC(s) Enviado(s) - Registro de Ororrência com Mercadoria")
                            : textoRoc("Meus ROC(s) Recebido(s) - Registro de Ororrência com Mercadoria"));
    // A closed list is destroyed, so it has to live on the heap, as the registered factories
    // create it.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Roc = new data::ClientDataSet(this);
    ClientDataSet_Roc->setObjectName(QStringLiteral("ClientDataSet_Roc"));
    ClientDataSet_Roc->setRemoteServer(m_licenca);
    // No SQL is set for this list: Pesquisar passes the criteria in a remote call, and the rows
    // then come through this provider. The history set below uses the general provider and gets
    // its query from carregaHistorico.
    ClientDataSet_Roc->setProviderName(QLatin1String("DataSetProvider_ROC"));
    ClientDataSet_Historico = new data::ClientDataSet(this);
    ClientDataSet_Historico->setObjectName(QStringLiteral("ClientDataSet_Historico"));
    ClientDataSet_Historico->setRemoteServer(m_licenca);
    ClientDataSet_Historico->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Fechar = botaoDaBarra(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    ToolButton_Novo = botaoDaBarra(barra, "ToolButton_Novo", QStringLiteral("&Novo F5"));
    ToolButton_Imprimir = botaoDaBarra(barra, "ToolButton_Imprimir", QStringLiteral("Imprimir"));
    ToolButton_Configurar = botaoDaBarra(barra, "ToolButton_Configurar", QStringLiteral("Configurar"));
    ToolButton_Cancelar = botaoDaBarra(barra, "ToolButton_Cancelar", QStringLiteral("Cancelar"));
    ToolButton_Ajuda = botaoDaBarra(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    raiz->addWidget(barra);

    auto *filtro = new QHBoxLayout;
    ComboBox_TipoData = new QComboBox(this);
    ComboBox_TipoData->setObjectName(QStringLiteral("ComboBox_TipoData"));
    // The order counts: Pesquisar reads index 0 as the posting date and treats any other as the
    // date of the occurrence.
    ComboBox_TipoData->addItems({textoRoc("Data de Lançamento da Ocorrência"), textoRoc("Data da Ocorrência")});
    ComboBox_TipoData->setCurrentIndex(0);
    DateTimePicker_Data = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateTimePicker_Data->setObjectName(QStringLiteral("DateTimePicker_Data"));
    DateTimePicker_Data->setCalendarPopup(true);
    DateTimePicker_Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    CheckBox_ImprimeTodos = new QCheckBox(QStringLiteral("Imprime Todos?"), this);
    CheckBox_ImprimeTodos->setObjectName(QStringLiteral("CheckBox_ImprimeTodos"));
    filtro->addWidget(ComboBox_TipoData);
    filtro->addWidget(DateTimePicker_Data);
    filtro->addWidget(BitBtn_Pesquisar);
    filtro->addWidget(CheckBox_ImprimeTodos);
    filtro->addStretch(1);
    raiz->addLayout(filtro);

    DBGrid_Roc = shell::CriaGradeConsulta(this, ClientDataSet_Roc,
                                          {{QStringLiteral("SiglaRem"), QStringLiteral("Filial"), 50, {}},
                                           {QStringLiteral("LoginRem"), QStringLiteral("Remetente"), 110, {}},
                                           {QStringLiteral("SiglaDes"), QStringLiteral("Filial"), 50, {}},
                                           {QStringLiteral("LoginDes"), textoRoc("Destinatário"), 110, {}},
                                           {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 90, {}},
                                           {QStringLiteral("Descricao"), textoRoc("Ocorrência"), 240, {}},
                                           {QStringLiteral("DataDaOcorrencia"), QStringLiteral("Data da Ocor..."), 90, QStringLiteral("dd/mm/yyyy")},
                                           {QStringLiteral("RazaoSocialRem"), QStringLiteral("Cliente"), 220, {}}},
                                          QStringLiteral("DBGrid_Roc"));
    raiz->addWidget(DBGrid_Roc, 3);
    DBGrid_Historico = shell::CriaGradeConsulta(this, ClientDataSet_Historico,
                                                {{QStringLiteral("Historico"), QStringLiteral("Historico"), 600, {}}},
                                                QStringLiteral("DBGrid_Historico"));
    raiz->addWidget(DBGrid_Historico, 1);
    resize(960, 560);

    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &ListaDeRoc::Pesquisar);
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(ToolButton_Novo, &QToolButton::clicked, this, &ListaDeRoc::Novo);
    connect(ToolButton_Imprimir, &QToolButton::clicked, this, &ListaDeRoc::Imprimir);
    connect(ToolButton_Configurar, &QToolButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog dlg(&impressora, this);
        ui::runModal(dlg);
    });
    // Listening to both signals keeps the history in step with a move to another row and with a
    // change of the rows themselves.
    connect(ClientDataSet_Roc, &data::ClientDataSet::scrolled, this, &ListaDeRoc::carregaHistorico);
    connect(ClientDataSet_Roc, &data::ClientDataSet::dataSetChanged, this, &ListaDeRoc::carregaHistorico);
}

// Three steps in a fixed order: close, send the criteria, open. Closing first makes open() fetch
// again instead of keeping the former rows, and the criteria must arrive before that fetch. The
// call and the data set share m_licenca, so both speak to the same connection.
void ListaDeRoc::Pesquisar()
{
    const bool porLancamento = ComboBox_TipoData->currentIndex() == 0;
    try {
        ClientDataSet_Roc->close();
        // the user is the session's: the server binds it
        m_licenca->appServer().call(QStringLiteral("ConsultaRoc"),
                                    {m_lado == Lado::Enviados ? QStringLiteral("ENVIADO") : QStringLiteral("RECEBIDO"),
                                     porLancamento ? QStringLiteral("LANCAMENTO") : QStringLiteral("OCORRENCIA"),
                                     DateTimePicker_Data->date()});
        ClientDataSet_Roc->open();
    } catch (const data::RemoteError &e) {
        // By now the old list is closed, so a failed search leaves no rows of an earlier date on
        // the screen.
        ui::showMessage(e.message());
        return;
    }
    if (ClientDataSet_Roc->isEmpty())
        ui::showMessage(textoRoc("Não foram encontrados registros para esta pesquisa!"));
    // Reached for an empty result as well, where it closes the history instead of loading one.
    carregaHistorico();
}

// The history is found by the branch and the entry number of the current row, both trimmed.
void ListaDeRoc::carregaHistorico()
{
    data::ClientDataSet *ds = ClientDataSet_Roc;
    if (!ds->active() || ds->isEmpty()) {
        // Without a current row the history is closed, so lines of a former ROC do not stay under
        // an empty list.
        ClientDataSet_Historico->close();
        return;
    }
    // This runs one query for each reload, so moving quickly through a long list costs a remote
    // read per row.
    shell::AbreConsulta(*ClientDataSet_Historico, textoRoc(consulta::HistoricoDaLista),
                        {{QStringLiteral("Filial"), ds->fieldByName(QStringLiteral("Filial"))->asString().trimmed()},
                         {QStringLiteral("Lancamento"), ds->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed()}});
}

// Prints the current row, or the whole list when the box is ticked. An unopened or empty list is
// refused first, since there would be no fields to read.
void ListaDeRoc::Imprimir()
{
    data::ClientDataSet *ds = ClientDataSet_Roc;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(textoRoc("Não há registro para ser impresso!"));
        return;
    }
    // The fields are read when the lambda is called, not when it is created, so the same lambda
    // serves the single ROC and each step of the loop. Only the last text differs: "SIM" for a
    // single one, "NAO" for the batch.
    const auto imprime = [this, ds](const QString &visualizar) {
        const auto tx = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asString().trimmed(); };
        ImprimeRoc(tx("Filial"), tx("Lancamento"), tx("FilialLancamento"), tx("Controle"), visualizar, m_operacional, m_licenca);
    };
    // The single print stays on the selected row; the batch starts from first(), whatever row is
    // selected.
    if (!CheckBox_ImprimeTodos->isChecked()) {
        imprime(QStringLiteral("SIM"));
        return;
    }
    // one ROC per row, as listed: a bill of three invoices prints three times
    for (ds->first(); !ds->eof(); ds->next())
        imprime(QStringLiteral("NAO"));
}

// Opens the posting screen inside the MDI area when this list sits in one, and as a window of its
// own otherwise. The name must match the one given in registraTelasDeOcorrencias.
void ListaDeRoc::Novo()
{
    QMdiArea *area = nullptr;
    // Climbs the parents until the first QMdiArea; a list shown on its own reaches the top with
    // area still null.
    for (QWidget *w = parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QMdiArea *>(w);
    QWidget *tela = area ? ui::openScreen(area, QStringLiteral("TForm_OcorrenciaCtrcVantorel")) : nullptr;
    // The free window is only for the case without an area. If an area exists but openScreen gives
    // nothing, the user gets the message below and no loose window appears.
    if (!tela && !area) {
        tela = ui::createScreen(QStringLiteral("TForm_OcorrenciaCtrcVantorel"));
        if (tela)
            tela->show();
    }
    if (!tela) {
        ui::showMessage(textoRoc("Tela de Lançamento de Ocorrência por Número de Conhecimento não disponível"));
        return;
    }
    // Clears a minimized or maximized state, so a screen that was already open and minimized
    // becomes visible before it is raised.
    tela->setWindowState(Qt::WindowNoState);
    ui::bringToFront(tela);
}

// F9 and F10 step through the list only while it is open; otherwise they fall through to
// capturaPelaTecla and then to the base class.
void ListaDeRoc::keyPressEvent(QKeyEvent *e)
{
    data::ClientDataSet *ds = ClientDataSet_Roc;
    if (e->key() == Qt::Key_Escape) {
        close();
    } else if (e->key() == Qt::Key_F5) {
        // Going through the button keeps the key tied to it: click() does nothing while the button
        // is disabled.
        ToolButton_Novo->click();
    } else if (e->key() == Qt::Key_F9 && ds->active()) {
        ds->prior();
    } else if (e->key() == Qt::Key_F10 && ds->active()) {
        ds->next();
    } else if (capturaPelaTecla(this, e)) {
    } else {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

// Exists as a class of its own so that the sent list can be registered under its own name; with
// this side the search asks for "ENVIADO".
TForm_ROCEnviado::TForm_ROCEnviado(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent)
    : ListaDeRoc(Lado::Enviados, licenca, operacional, parent)
{
}

// The received side: same behaviour, with "RECEBIDO" as the direction sent to ConsultaRoc.
TForm_ROCRecebidos::TForm_ROCRecebidos(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent)
    : ListaDeRoc(Lado::Recebidos, licenca, operacional, parent)
{
}

} // namespace cv::delivery

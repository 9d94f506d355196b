/*
 * Pairs a grid of takers with a grid of the current taker's CT-e and mails each marked taker its
 * own files. Pesquisar fills the upper set; a move of its current row runs carregaCTeDoTomador,
 * which refills the lower set and the XML memo under the same filtroDoPeriodo. Enviar walks the
 * takers by record number, reloads their CT-e, writes the files, sends them through enviaAoTomador
 * and then reports the pairs to the server. The takers' cursor is therefore shared state: moving
 * it also changes what the CT-e set holds.
 */
#include "cte/EnvioXmlTomador.h"

#include "cte/AcoesDoDacte.h"
#include "cte/ConsultasDoEnvioXml.h"
#include "cte/EnvioXmlContador.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/office/Zip.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Processa.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

const char16_t *const kNadaSelecionadoTomador = u"Não há Registro Selecionado para ser Enviado por e-mail...";

// Only names the folder; Enviar creates it before the first file is written.
QString pastaDoTomador() { return QDir(os::installFolder()).filePath(QStringLiteral("Tomador")); }
// the archive lies in the accountant's folder, created here when missing
QString zipDoTomador()
{
    const QString pasta = QDir(os::installFolder()).filePath(QStringLiteral("Contador"));
    QDir().mkpath(pasta);
    return QDir(pasta).filePath(QStringLiteral("cte.zip"));
}

} // namespace

// Lays the screen out from top to bottom and connects the signals that couple the two grids before
// the search controls get their starting state.
TForm_EnvioXMLCTe::TForm_EnvioXMLCTe(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeEnvioDosXml(operacional, parent, "Form_EnvioXMLCTe",
                        QString::fromUtf8("Envio do CT-e (Conhecimento de Transporte Eletrônico) para a Tomador do Serviço"), 1020,
                        700, "ToolBar_Tomador")
{
    ClientDataSet_Tomador = tela::conjunto(this, "ClientDataSet_Tomador", m_operacional);
    Action_Enviar = tela::acao(m_barra, "Action_Enviar", QStringLiteral("Enviar XML Tomador"));
    acoesDeSelecao(QStringLiteral("Selecionar Tudo"));
    acoesDoDacte();
    acoesDoFim();
    // a taker without an address is left as it is
    configuraSelecao(ClientDataSet_Tomador, false, [this] { return tela::campo(ClientDataSet_Tomador, "Contato").isEmpty(); });

    // The order of these entries must follow TipoDePesquisa, because filtroDoPeriodo compares the
    // combo's index with CadastradosHoje (0).
    linhaDaPesquisa({QStringLiteral("Cadastrados Hoje"), QString::fromUtf8("Por Período")}, nullptr);
    opcoesDoEnvio(QStringLiteral("Tomador"));

    modeloDosTomadores = new data::DataSetModel(this);
    DBGrid_Tomador = tela::grade(this, "DBGrid_Tomador", modeloDosTomadores, ClientDataSet_Tomador,
                                 {{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                                  {QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("CNPJ/CPF Tomador"), 140, {}},
                                  {QStringLiteral("Tomador"), QString::fromUtf8("Tomador do Serviço"), 360, {}},
                                  {QStringLiteral("Contato"), QStringLiteral("e-mail"), 300, {}}});
    m_raiz->addWidget(DBGrid_Tomador, 2);
    modeloDosCTe = new data::DataSetModel(this);
    DBGrid_CTe = tela::grade(this, "DBGrid_CTe", modeloDosCTe, ClientDataSet_CTe,
                             {{QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 90, {}},
                              {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Data de Emissão"), 110, QStringLiteral("dd/mm/yyyy")},
                              {QStringLiteral("RazaoSocial"), QString::fromUtf8("Destinatário da Mercadoria"), 360, {}},
                              {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 90, QStringLiteral("0.00")},
                              {QStringLiteral("XMLTomadorEnviado"), QStringLiteral("Enviado?"), 70, {}}});
    m_raiz->addWidget(DBGrid_CTe, 2);
    abasDoXmlEAnexos(Memo_Anexos);
    m_raiz->addWidget(PageControl, 2);

    ligaTiposDePesquisa(nullptr);
    connect(Action_Enviar, &QAction::triggered, this, &TForm_EnvioXMLCTe::Enviar);
    // Column 0 is "Marcada" only because it comes first in the grid's column list above; a column
    // put before it would take over the click. The toggle works on the set's current row, not on
    // the clicked index.
    connect(DBGrid_Tomador, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            alternaTomador();
    });
    // Keeps the lower grid in step with the upper one: each new current taker closes and reopens
    // the CT-e set.
    connect(modeloDosTomadores, &data::DataSetModel::currentRowChanged, this, [this](int) { carregaCTeDoTomador(); });
    connect(modeloDosCTe, &data::DataSetModel::currentRowChanged, this,
            [this](int) { tela::mostraXml(Memo_Xml, ClientDataSet_CTe, "XML_CTe"); });

    iniciaPesquisa();
    PageControl->setCurrentWidget(Memo_Xml);
    carregaFiliais();
    preparaAcoesDoDacte(TelaDoDacte::Tomador);
    ComboBox_Enviado->setCurrentIndex(1);
}

TForm_EnvioXMLCTe::~TForm_EnvioXMLCTe()
{
    // The models are children, destroyed only after this destructor has run. Without the
    // disconnect, a row change raised during that teardown could still call the lambdas above on a
    // half-destroyed screen.
    modeloDosTomadores->disconnect(this);
    modeloDosCTe->disconnect(this);
}

// Shared by the takers' query and the CT-e query, so both grids apply the same period and sent
// filter. It reads the controls at each call and keeps nothing from the last search.
QList<data::Param> TForm_EnvioXMLCTe::filtroDoPeriodo() const
{
    // "Cadastrados Hoje" is today's emissions, within the pickers' period as ever
    QDate inicio = DateTimePicker_Inicial->date(), fim = DateTimePicker_Final->date();
    if (ComboBox_TipoDePesquisa->currentIndex() == CadastradosHoje) {
        const QDate hoje = QDate::currentDate();
        // Today narrows the pickers' period and never widens it: with 01/05 to 31/05 and today
        // 10/05 both ends become 10/05. With pickers ending on 09/05 the start becomes 10/05 and
        // the end stays 09/05, a reversed period.
        inicio = qMax(inicio, hoje);
        fim = qMin(fim, hoje);
    }
    return data::Params{{QStringLiteral("CodigoDoErroCte"), QStringLiteral("100")},
                        {QStringLiteral("XMLTomadorEnviado"), enviadosEscolhidos()}}
           + periodoDoCTe(inicio, fim);
}

void TForm_EnvioXMLCTe::Pesquisar()
{
    // The CT-e of the previous search go first, so a failed or empty search leaves none of them
    // under the new filter.
    ClientDataSet_CTe->close();
    QList<data::Param> params = filtroDoPeriodo();
    // The branch code is the first two characters of the combo's text, so its entries must begin
    // with it.
    params << data::Param{QStringLiteral("FilialLancamento"), ComboBox_Filial->currentText().left(2)}
           << data::Param{QStringLiteral("TipoDeContato"), QStringLiteral("E-MAIL CTE")};
    PageControl->setCurrentWidget(Memo_Xml);
    const bool abriu = shell::AbreConsulta(*ClientDataSet_Tomador, QString::fromUtf8(consulta::TomadoresDoEnvioXml), params,
                                           QStringLiteral("Aguarde! Pesquisando CT-e"));
    Memo_Xml->clear();
    Memo_Anexos->clear();
    if (!abriu)
        return;
    if (ClientDataSet_Tomador->isEmpty()) {
        ui::showMessage(QStringLiteral("Não Registros para esta Consulta..."));
        return;
    }
    tela::desmarcaTudo(*ClientDataSet_Tomador);
    ClientDataSet_Tomador->first();
    // Called directly, so the lower grid is filled even if going to the first row raises no row
    // change.
    carregaCTeDoTomador();
}

// Loads the CT-e of the takers' current row, using that row's branch and CNPJ/CPF rather than the
// branch combo. It runs from the row signal, from Pesquisar and from Enviar, and with no taker it
// leaves the CT-e set closed.
void TForm_EnvioXMLCTe::carregaCTeDoTomador()
{
    ClientDataSet_CTe->close();
    if (!ClientDataSet_Tomador->active() || ClientDataSet_Tomador->isEmpty())
        return;
    QList<data::Param> params = filtroDoPeriodo();
    params << data::Param{QStringLiteral("FilialLancamento"), tela::campo(ClientDataSet_Tomador, "FilialLancamento")}
           << data::Param{QStringLiteral("CnpjResponsavelPeloFrete"), tela::campo(ClientDataSet_Tomador, "CnpjResponsavelPeloFrete")}
           << data::Param{QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")};
    shell::AbreConsulta(*ClientDataSet_CTe, QString::fromUtf8(consulta::CTeDoTomador), params);
    tela::mostraXml(Memo_Xml, ClientDataSet_CTe, "XML_CTe");
}

void TForm_EnvioXMLCTe::alternaTomador()
{
    if (!ClientDataSet_Tomador->active() || ClientDataSet_Tomador->isEmpty())
        return;
    // The same condition was given to configuraSelecao for the bulk selection; here the single
    // click also tells the user why the row stays unmarked.
    if (tela::campo(ClientDataSet_Tomador, "Contato").isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há um e-mail cadastrado pra este Tomador de Serviço..."));
        return;
    }
    tela::alternaMarca(*ClientDataSet_Tomador);
}

// Works on the takers' current row, so the caller must have placed the cursor and loaded that
// taker's files. The period in the text is the one in the pickers.
bool TForm_EnvioXMLCTe::enviaAoTomador(const QStringList &anexos)
{
    const QString corpo = (CheckBox_EnviaPdf->isChecked()
                               ? QStringLiteral("Segue Anexo os arquivos XML(s) e PDF(s) do(s) CT-e(s) referente serviços prestados no período de ")
                               : QStringLiteral("Segue Anexo os arquivos XML(s) do(s) CT-e(s) referente serviços prestados no período de "))
                          + DateTimePicker_Inicial->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
                          + DateTimePicker_Final->date().toString(QStringLiteral("dd/MM/yyyy"));
    // The list holds the taker's CNPJ/CPF, the address, the configured subject and the body, in
    // the order handed to the server's method.
    if (!enviaArquivos(QStringLiteral("EnviaXMLCTeTomador"),
                       {tela::campo(ClientDataSet_Tomador, "CnpjResponsavelPeloFrete"), tela::campo(ClientDataSet_Tomador, "Contato"),
                        shell::Config().Assunto.trimmed(), corpo},
                       anexos, zipDoTomador()))
        return false;
    Memo_Anexos->clear();
    shell::FechaProcessa();
    return true;
}

// Runs one full cycle for each marked taker: load, write, mail, record. Recording comes only after
// that taker's mail has gone, and the first failure in mailing or recording ends the loop, leaving
// the takers after it untouched.
void TForm_EnvioXMLCTe::Enviar()
{
    const QDir pasta(pastaDoTomador());
    QDir().mkpath(pasta.path());
    if (!ClientDataSet_Tomador->active() || ClientDataSet_Tomador->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Enviado por e-mail..."));
        return;
    }
    PageControl->setCurrentWidget(Memo_Anexos);
    QList<QPair<QString, QString>> enviados;
    int tomadores = 0;
    // Record numbers start at 1, so three takers are visited as 1, 2 and 3. The row signal also
    // follows this cursor.
    for (int linha = 1; linha <= ClientDataSet_Tomador->recordCount(); ++linha) {
        ClientDataSet_Tomador->setRecNo(linha);
        if (tela::campo(ClientDataSet_Tomador, "Marcada") != QLatin1String("SIM") || tela::campo(ClientDataSet_Tomador, "Contato").isEmpty())
            continue;
        // Loads explicitly, so the files below belong to this taker whether or not setRecNo raised
        // the row signal.
        carregaCTeDoTomador();
        QStringList anexos;
        QList<QPair<QString, QString>> doTomador;
        // The set stays closed when its query could not be opened; the taker then has no
        // attachments and is passed over.
        if (ClientDataSet_CTe->active())
            for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
                // The layout version can differ from row to row, so it is applied to the shared
                // component before this row's PDF is made.
                aplicaVersaoDaLinha(*zazCTe1, tela::campo(ClientDataSet_CTe, "VersaoManualCTe"));
                doTomador.append({tela::campo(ClientDataSet_CTe, "FilialLancamento"), tela::campo(ClientDataSet_CTe, "Controle")});
                const QString xml = pasta.filePath(tela::campo(ClientDataSet_CTe, "DACTE") + QStringLiteral("-cte.xml"));
                // A file is attached only when it was written.
                if (tela::gravaXml(xml, ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTe"))->asString()))
                    anexos << xml;
                // An empty path means no PDF came out; the row's XML still goes.
                if (CheckBox_EnviaPdf->isChecked())
                    if (const QString pdf = pdfDaLinha(); !pdf.isEmpty())
                        anexos << pdf;
            }
        // Nothing to attach means no message, no record and no count for this taker.
        if (anexos.isEmpty())
            continue;
        Memo_Anexos->setPlainText(anexos.join(u'\n'));
        // a failed message ends the send: what went before stays recorded
        if (!enviaAoTomador(anexos))
            return;
        enviados << doTomador;
        try {
            // The list grows over the run: with 2 CT-e for the first taker and 3 for the second,
            // the first call carries 2 pairs and the second carries 5, the first 2 among them.
            m_operacional->appServer().call(QStringLiteral("AtualizaStatusEnvioTomador"),
                                            {QVariant::fromValue(pacoteDeEnviadosDoCTe(enviados))});
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return;
        }
        ++tomadores;
    }
    // Zero covers more than an empty selection: marked takers whose CT-e gave no file are not
    // counted either.
    ui::showMessage(tomadores > 0 ? QStringLiteral("e-mail enviado com sucesso...") : QString::fromUtf16(kNadaSelecionadoTomador));
}

void registraTelaEnvioXmlTomador()
{
    ui::registerScreen(QStringLiteral("TForm_EnvioXMLCTe"), [] { return new TForm_EnvioXMLCTe; });
}

} // namespace cv::cte

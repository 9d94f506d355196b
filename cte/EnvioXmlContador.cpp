/*
 * Finds a branch's CT-e for a period or number, writes the marked ones as files and mails them to
 * the accountant. Pesquisar fills the grid's dataset and the list of voided numbers; Enviar and
 * ApenasGerarXml both pass the marked rows through geraArquivos, and only Enviar goes on to
 * compose the body, send the zip and tell the server which bills went. The branch chosen in the
 * list drives the queries, the destination address held in m_emailContador and the CNPJ in the
 * message. Sending therefore relies on the last search and the last trocaFilial.
 */
#include "cte/EnvioXmlContador.h"

#include "cte/AcoesDoDacte.h"
#include "cte/ConsultasDoEnvioXml.h"
#include "cte/EnvioDeFaturaPorEmail.h"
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
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

const char16_t *const kSemEmailDoContador =
    u"Não há um e-mail cadastrado do seu escritório de contabilidade,\rpor isso não será possível enviar os arquivos XML do(s) CT-e(s).\r"
    u"Para resolver o problema, vá no modulo Operacional - Item de Menu \rConhecimneto - CT-e - Configurações do Emissor, clique na aba "
    u"email de Envio\re preencha o campo e-mail do contator.";
const char16_t *const kNadaSelecionadoContador = u"Não há Registro Selecionado para ser Enviado por e-mail...";

// Built on each call from the installation folder, not created here; Enviar and ApenasGerarXml
// make the folder before using it.
QString pastaDoContador() { return QDir(os::installFolder()).filePath(QStringLiteral("Contador")); }
QString zipDoContador() { return QDir(pastaDoContador()).filePath(QStringLiteral("cte.zip")); }

// An invalid date gives empty text, so a bill without an issue date still gets its line, with a
// gap where the date would be.
QString dataDoContador(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// Number 123 issued on 5 March 2024 by "Remetente X" gives "CT-e -> 123 - de 05/03/2024 -
// Remetente X".
QString linhaDoCancelado(const QString &numero, const QDate &emissao, const QString &remetente)
{
    return QStringLiteral("CT-e -> ") + numero.trimmed() + QStringLiteral(" - de ") + dataDoContador(emissao) + QStringLiteral(" - ")
           + remetente.trimmed();
}

// Returns the body as separate lines, which Enviar joins with line feeds. The first line is always
// there, and each listing appears only when it has entries.
QStringList corpoDoEmailAoContador(const QString &cnpj, const QString &razaoSocial, const QDate &inicio, const QDate &fim,
                                   bool comPdf, const QStringList &cancelados, const QStringList &inutilizados)
{
    QStringList corpo{(comPdf ? QStringLiteral("Segue Anexo os arquivos XML(s) e PDF(s) do(s) CT-e(s) emitidos na Empresa CNPJ/RAZAO ")
                              : QStringLiteral("Segue Anexo os arquivos XML(s) do(s) CT-e(s) emitidos na Empresa CNPJ/RAZAO "))
                      + cnpj.trimmed() + u'-' + razaoSocial.trimmed() + QStringLiteral(", no periodo de ") + dataDoContador(inicio)
                      + QStringLiteral(" a ") + dataDoContador(fim)};
    // The two empty strings become blank lines before the title, and the rule of 25 signs matches
    // the title's length; the voided listing uses 27 for its longer title. A new title needs its
    // own count.
    if (!cancelados.isEmpty())
        corpo << QString() << QString() << QStringLiteral("LISTAGEM DE CTe CANCELADO") << QString(25, u'=') << cancelados;
    if (!inutilizados.isEmpty())
        corpo << QString() << QString() << QStringLiteral("LISTAGEM DE CTe INUTILIZADO") << QString(27, u'=') << inutilizados;
    return corpo;
}

bool pacoteDeArquivosDoCTe(const QStringList &arquivos, data::DataPacket &pacote, QString *erro)
{
    return PacoteDeArquivos(arquivos, pacote, erro);
}

// Names the bills whose status the server should update, one row for each branch and control
// number pair. With no pairs it has the two fields and no rows.
data::DataPacket pacoteDeEnviadosDoCTe(const QList<QPair<QString, QString>> &enviados)
{
    data::DataPacket lista;
    data::FieldDef fl;
    fl.name = QStringLiteral("FilialLancamento");
    fl.type = data::FieldType::String;
    fl.size = 2;
    // Copied from the first field to keep its String type; only the name and size change.
    data::FieldDef ct = fl;
    ct.name = QStringLiteral("Controle");
    ct.size = 12;
    lista.fields = {fl, ct};
    // The values follow the order of lista.fields, branch first and then control number.
    for (const auto &[filial, controle] : enviados)
        lista.rows.append(data::Row{filial, controle});
    return lista;
}

// The order of the steps matters: the datasets and grid must exist before the connections, the
// branches must be loaded before trocaFilial reads the list, and trocaFilial must run before
// preparaAcoesDoDacte.
TForm_EnvioXMLCTeContador::TForm_EnvioXMLCTeContador(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeEnvioDosXml(operacional, parent, "Form_EnvioXMLCTeContador",
                        QString::fromUtf8("Envio do CT-e (Conhecimento de Transporte Eletrônico) para a Contabilidade"), 1020, 680,
                        "ToolBar_Contador")
{
    ClientDataSet_Inutilizados = tela::conjunto(this, "ClientDataSet_Inutilizados", m_operacional);
    Action_Enviar = tela::acao(m_barra, "Action_Enviar", QStringLiteral("Enviar XML Contabilidade"));
    Action_ApenasGerar = tela::acao(m_barra, "Action_ApenasGerar", QStringLiteral("Apenas Gerar XML"));
    acoesDeSelecao(QStringLiteral("Selecionar Tudo"));
    acoesDoDacte();
    acoesDoFim();
    configuraSelecao(ClientDataSet_CTe, true);

    Edit_CTe = new QLineEdit(this);
    Edit_CTe->setObjectName(QStringLiteral("Edit_CTe"));
    linhaDaPesquisa({QStringLiteral("Cadastrados Hoje"), QString::fromUtf8("Por Período"), QStringLiteral("Conhecimento")}, Edit_CTe);
    opcoesDoEnvio(QStringLiteral("Contador"));

    modeloDaGrade = new data::DataSetModel(this);
    // Marcada must stay the first column, because the click handler below recognises it by index
    // 0.
    DBGrid_CTe = tela::grade(this, "DBGrid_CTe", modeloDaGrade, ClientDataSet_CTe,
                             {{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                              {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 80, {}},
                              {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                              {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 220, {}},
                              {QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), 220, {}},
                              {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status do CT-e"), 200, {}},
                              {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QStringLiteral("0.00")},
                              {QStringLiteral("XMLContadorEnviado"), QStringLiteral("Enviado?"), 60, {}}});
    m_raiz->addWidget(DBGrid_CTe, 3);
    abasDoXmlEAnexos(Memo_Anexos);
    m_raiz->addWidget(PageControl, 2);
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    m_raiz->addWidget(StatusBar);

    ligaTiposDePesquisa(Edit_CTe);
    // Runs on Enter or when the box loses focus. A rejected number shows the message and brings
    // the focus back; an accepted one replaces the typed text with its normalised form, unless
    // that form is empty, when the text stays as it was.
    connect(Edit_CTe, &QLineEdit::editingFinished, this, [this] {
        QString n;
        if (!normalizaNumero(Edit_CTe->text(), 8, &n)) {
            ui::showMessage(QStringLiteral("Utilize apenas numeros para este campo..."));
            Edit_CTe->setFocus();
            return;
        }
        if (!n.isEmpty())
            Edit_CTe->setText(n);
    });
    // activated fires only for a choice made by the user, not when code fills or sets the list, so
    // the constructor calls trocaFilial itself after loading the branches.
    connect(ComboBox_Filial, &QComboBox::activated, this, &TForm_EnvioXMLCTeContador::trocaFilial);
    connect(Action_Enviar, &QAction::triggered, this, &TForm_EnvioXMLCTeContador::Enviar);
    connect(Action_ApenasGerar, &QAction::triggered, this, &TForm_EnvioXMLCTeContador::ApenasGerarXml);
    // The click has already made the row current, so the mark toggles on the row under the mouse;
    // clicks in other columns only select.
    connect(DBGrid_CTe, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            tela::alternaMarca(*ClientDataSet_CTe);
    });
    connect(modeloDaGrade, &data::DataSetModel::currentRowChanged, this, [this](int) { linhaMudou(); });

    iniciaPesquisa();
    Edit_CTe->hide();

    // This first query looks at the session's branch and serves only for the warning; the address
    // used for sending is read later by trocaFilial for the branch in the list.
    const shell::TConfig &c = shell::Config();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::EmailDoContador));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), c.Filial.trimmed());
    ClientDataSet_Geral->open();
    // isEmpty is tested first, so the field is not read when the query brought no row.
    if (ClientDataSet_Geral->isEmpty() || ClientDataSet_Geral->fieldByName(QStringLiteral("EmailContador"))->asString().trimmed().isEmpty())
        ui::showMessage(QString::fromUtf16(kSemEmailDoContador));
    carregaFiliais();
    // the opening already told about a missing address of the session's branch
    trocaFilial();

    // Kept after trocaFilial, which takes a null m_dacte as the sign that the screen is still
    // opening and then leaves out its warning.
    preparaAcoesDoDacte(TelaDoDacte::Contador);
    ComboBox_Enviado->setCurrentIndex(1);
}

// The model is a child object, destroyed by the QObject base after this class's own part is gone.
// Cutting its connections here keeps a late row signal from reaching linhaMudou on a
// half-destroyed screen.
TForm_EnvioXMLCTeContador::~TForm_EnvioXMLCTeContador() { modeloDaGrade->disconnect(this); }

// The branch code is taken as the first two characters of the list's text, so "01 - Matriz" gives
// "01". The list's entries must keep starting with the code; an empty list gives empty text.
QString TForm_EnvioXMLCTeContador::filialEscolhida() const { return ComboBox_Filial->currentText().left(2); }

// Refreshes the address and the status bar for the chosen branch. ClientDataSet_Geral is shared
// with the other small queries of this screen, so it is closed before its command changes and
// again once the value has been copied out.
void TForm_EnvioXMLCTeContador::trocaFilial()
{
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::EmailDoContador));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), filialEscolhida());
    ClientDataSet_Geral->open();
    m_emailContador = ClientDataSet_Geral->isEmpty()
                          ? QString()
                          : ClientDataSet_Geral->fieldByName(QStringLiteral("EmailContador"))->asString().trimmed();
    ClientDataSet_Geral->close();
    // On opening, the constructor has already warned about the session's branch, so a second
    // message is held back; a later change of branch does warn.
    const bool abrindo = !m_dacte;
    if (m_emailContador.isEmpty() && !abrindo)
        ui::showMessage(QString::fromUtf16(kSemEmailDoContador));
    StatusBar->setText(QStringLiteral("e-mail do contador destino do XML -> ") + m_emailContador);
}

// Runs on each change of row in the grid, and also directly at the end of a search.
void TForm_EnvioXMLCTeContador::linhaMudou()
{
    tela::mostraXml(Memo_Xml, ClientDataSet_CTe, "XML_Cte");
}

// Builds the statement in three parts: the fixed query, one filter chosen by the search type and
// the ordering. The parameters grow alongside, so a filter and its parameters must be added
// together.
void TForm_EnvioXMLCTeContador::Pesquisar()
{
    QString sql = QString::fromUtf8(consulta::EnvioXmlContador);
    // Both codes are fetched, and geraArquivos later treats 101 as a cancelled CT-e, which takes
    // an extra XML and a line in the body.
    QList<data::Param> params{{QStringLiteral("Sped"), QStringLiteral("CT-e")},
                              {QStringLiteral("FilialLancamento"), filialEscolhida()},
                              {QStringLiteral("CodigoDoErroCte1"), QStringLiteral("100")},
                              {QStringLiteral("CodigoDoErroCte2"), QStringLiteral("101")},
                              {QStringLiteral("XMLContadorEnviado"), enviadosEscolhidos()},
                              {QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("AGUARDANDO IMPRESSAO")}};
    // A search for today passes the current date as both ends of the period and ignores the
    // pickers.
    switch (ComboBox_TipoDePesquisa->currentIndex()) {
    case CadastradosHoje:
        sql += QString::fromUtf8(consulta::EnvioXmlNoPeriodo);
        params += periodoDoCTe(QDate::currentDate(), QDate::currentDate());
        break;
    case PorPeriodo:
        sql += QString::fromUtf8(consulta::EnvioXmlNoPeriodo);
        params += periodoDoCTe(DateTimePicker_Inicial->date(), DateTimePicker_Final->date());
        break;
    // The number search adds no period, so the CT-e is found whatever its date.
    default:
        sql += QString::fromUtf8(consulta::EnvioXmlPorConhecimento);
        params.append({QStringLiteral("Conhecimento"), Edit_CTe->text().trimmed()});
        break;
    }
    // The ordering comes last because the filters above extend the statement's conditions.
    sql += QString::fromUtf8(consulta::OrdemDoEnvioXml);
    // Cleared before the query runs, so a failed or empty search does not leave the XML or
    // attachment list of the previous one on screen.
    Memo_Xml->clear();
    Memo_Anexos->clear();
    if (!shell::AbreConsulta(*ClientDataSet_CTe, sql, params, QStringLiteral("Aguarde! Pesquisando CT-e")))
        return;
    if (ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há registros para os dados informado..."));
        return;
    }
    // the voided numbers of the branch chosen in the list, for the pickers' period
    shell::AbreConsulta(*ClientDataSet_Inutilizados, QString::fromUtf8(consulta::InutilizadosDoContador),
                        data::Params{{QStringLiteral("FilialLancamento"), filialEscolhida()},
                                     {QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")},
                                     {QStringLiteral("CodigoDoErroCte"), QStringLiteral("102")}}
                            + periodoDoCTe(DateTimePicker_Inicial->date(), DateTimePicker_Final->date()),
                        QStringLiteral("Aguarde! Pesquisando CT-e Inutilizado"));
    // Each search starts with nothing marked; the user chooses again what goes.
    tela::desmarcaTudo(*ClientDataSet_CTe);
    ClientDataSet_CTe->first();
    // Called directly because the memo was cleared above and the row signal cannot be counted on
    // when the cursor is already on the first row.
    linhaMudou();
}

// Walks the grid's dataset and writes the files of the marked rows, filling the three lists in row
// order. False means there were no rows to walk at all; with rows but no marks it returns true
// with the lists empty, so both callers also test the lists. The cursor is left past the last row.
bool TForm_EnvioXMLCTeContador::geraArquivos(const QString &pastaDoPdf, QStringList &anexos,
                                             QList<QPair<QString, QString>> &enviados, QStringList &cancelados)
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return false;
    const QDir contador(pastaDoContador());
    for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
        // Applied before the mark is tested, so the component follows the version of each row
        // passed, and a marked row has its own version set before its PDF is asked for.
        aplicaVersaoDaLinha(*zazCTe1, tela::campo(ClientDataSet_CTe, "VersaoManualCTe"));
        if (tela::campo(ClientDataSet_CTe, "Marcada") != QLatin1String("SIM"))
            continue;
        // The DACTE field supplies the base of the file names: a value K gives K-cte.xml and, when
        // cancelled, K_Cancelado-cte.xml beside it. The two suffixes keep the pair from
        // overwriting each other.
        const QString chave = tela::campo(ClientDataSet_CTe, "DACTE");
        const QString numero = tela::campo(ClientDataSet_CTe, "Conhecimento");
        const bool cancelado = tela::campo(ClientDataSet_CTe, "CodigoDoErroCte") == QLatin1String("101");
        enviados.append({tela::campo(ClientDataSet_CTe, "FilialLancamento"), tela::campo(ClientDataSet_CTe, "Controle")});
        if (cancelado)
            cancelados << linhaDoCancelado(numero,
                                           ClientDataSet_CTe->fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate(),
                                           tela::campo(ClientDataSet_CTe, "Remetente"));
        const QString xml = contador.filePath(chave + QStringLiteral("-cte.xml"));
        // A path joins the attachments only once its file has been written, so the list never
        // names an XML that failed.
        if (tela::gravaXml(xml, ClientDataSet_CTe->fieldByName(QStringLiteral("XML_Cte"))->asString()))
            anexos << xml;
        // A cancelled CT-e sends both documents, the authorised XML above and its cancellation
        // here.
        if (cancelado) {
            const QString xmlCancelado = contador.filePath(chave + QStringLiteral("_Cancelado-cte.xml"));
            if (tela::gravaXml(xmlCancelado, ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTeCancelada"))->asString()))
                anexos << xmlCancelado;
        }
        // An empty path means no PDF for this row; the XML still goes. Enviar passes an empty
        // folder, while ApenasGerarXml passes the accountant's folder so the PDFs land beside the
        // XML.
        if (CheckBox_EnviaPdf->isChecked())
            if (const QString pdf = pdfDaLinha(pastaDoPdf); !pdf.isEmpty())
                anexos << pdf;
    }
    // Shows the full paths, one per line, for the user to see what was produced.
    Memo_Anexos->setPlainText(anexos.join(u'\n'));
    return true;
}

// Each step runs only if the one before it succeeded: address, rows, files, message and then the
// status on the server. A missing address stops it before any file is written.
void TForm_EnvioXMLCTeContador::Enviar()
{
    if (m_emailContador.isEmpty()) {
        ui::showMessage(QString::fromUtf8("O email do Contador (Destino) não foi configurado..."));
        return;
    }
    QDir().mkpath(pastaDoContador());
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Enviado por e-mail..."));
        return;
    }
    // Removes the zip of an earlier run, so the path later given to enviaArquivos does not start
    // from old content.
    QFile::remove(zipDoContador());
    PageControl->setCurrentWidget(Memo_Anexos);
    Memo_Anexos->clear();
    QStringList anexos, cancelados;
    QList<QPair<QString, QString>> enviados;
    // The answer is not needed here: the empty dataset was ruled out above, and the lists are
    // tested next.
    geraArquivos(QString(), anexos, enviados, cancelados);
    if (enviados.isEmpty() || anexos.isEmpty()) {
        ui::showMessage(QString::fromUtf16(kNadaSelecionadoContador));
        return;
    }
    QStringList inutilizados;
    // The dataset stays closed until a search has opened it, and the body then goes without the
    // voided listing.
    if (ClientDataSet_Inutilizados->active())
        for (ClientDataSet_Inutilizados->first(); !ClientDataSet_Inutilizados->eof(); ClientDataSet_Inutilizados->next())
            inutilizados << QStringLiteral("CT-e -> ") + tela::campo(ClientDataSet_Inutilizados, "Conhecimento");
    const shell::TConfig &c = shell::Config();
    // the CNPJ of the branch whose CT-e these are, the one chosen in the list
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::CnpjDaFilialDoContador));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), filialEscolhida());
    ClientDataSet_Geral->open();
    // A branch with no row gives an empty CNPJ, and the message still goes without it.
    const QString cnpj = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->fieldByName(QStringLiteral("Cnpj"))->asString();
    ClientDataSet_Geral->close();
    const QStringList corpo = corpoDoEmailAoContador(cnpj, c.RazaoSocial, DateTimePicker_Inicial->date(),
                                                     DateTimePicker_Final->date(), CheckBox_EnviaPdf->isChecked(), cancelados,
                                                     inutilizados);
    // A false ends the operation here, before the server is told anything, so bills whose message
    // did not go are not reported as sent.
    if (!enviaArquivos(QStringLiteral("EnviaXMLCTeContador"), {filialEscolhida(), c.Assunto.trimmed(), corpo.join(u'\n')}, anexos,
                       zipDoContador()))
        return;
    const data::DataPacket lista = pacoteDeEnviadosDoCTe(enviados);
    try {
        // The message has already gone at this point. If this call fails, its error is shown in
        // place of the success text.
        m_operacional->appServer().call(QStringLiteral("AtualizaStatusEnvioContador"), {QVariant::fromValue(lista)});
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    ui::showMessage(QStringLiteral("e-mail enviado com sucesso..."));
}

// Produces the files without sending: it needs no accountant's address and leaves the bills' sent
// status alone.
void TForm_EnvioXMLCTeContador::ApenasGerarXml()
{
    const QString pasta = pastaDoContador();
    QDir().mkpath(pasta);
    QFile::remove(zipDoContador());
    if (ui::askYesNo(QString::fromUtf8("Atenção! Esta operação vai apagar o conteúdo das pastas \rC:\\Carrovelox 3.0\\Contador, "
                                       "Deseja Continuar?"))) {
        const QDir d(pasta);
        // Lists files only, hidden and system ones included, so subfolders and their content stay.
        // A file that cannot be removed, for instance one open in another program, is named in a
        // message and the loop goes on.
        for (const QString &nome : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!QFile::remove(d.filePath(nome)))
                ui::showMessage(QString::fromUtf8("Não foi possível excluir C:\\Carrovelox 3.0\\Contador\\") + nome);
    }
    PageControl->setCurrentWidget(Memo_Anexos);
    Memo_Anexos->clear();
    QStringList anexos, cancelados;
    QList<QPair<QString, QString>> enviados;
    // Rows without marks pass the first test with an empty list, so the second one is what catches
    // them; the same message serves both cases.
    if (!geraArquivos(pasta, anexos, enviados, cancelados) || anexos.isEmpty()) {
        ui::showMessage(QString::fromUtf16(kNadaSelecionadoContador));
        return;
    }
    ui::showMessage(QStringLiteral("Os Arquivos foram gerados na pasta ") + QDir::toNativeSeparators(pasta));
}

// Must run before the screen is opened by name. The factory builds it with the constructor's
// default arguments.
void registraTelaEnvioXmlContador()
{
    ui::registerScreen(QStringLiteral("TForm_EnvioXMLCTeContador"), [] { return new TForm_EnvioXMLCTeContador; });
}

} // namespace cv::cte

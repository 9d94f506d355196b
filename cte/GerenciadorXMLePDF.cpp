/*
 * Finds CT-e by client, document number, control number or invoice, and e-mails the XML and PDF of
 * each marked one through the operational server. Pesquisar asks pesquisaDoGerenciador for the
 * statement, refuses it when valida is false, and otherwise fills ClientDataSet_CTe. EnviarEmail
 * walks that dataset by row number; for each marked row arquivosDaLinha writes the files to disk,
 * pacoteDeArquivosDoCTe packs them, and one remote call sends the packet. Both helpers depend on
 * the row the loop has made current, so nothing between them may move the cursor.
 */
#include "cte/GerenciadorXMLePDF.h"

#include "cte/AcoesDoDacte.h"
#include "cte/ConsultasDosGerenciadores.h"
#include "cte/EnvioXmlContador.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QAction>
#include <QButtonGroup>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

// Shown both when the typed data cannot form a search and when a valid search finds nothing.
const char16_t *const kNadaEncontradoGerenciador = u"Não foi encontrado documentos para os dados informadoado!";

// A typed CNPJ or CPF as the registers store it (with its punctuation), whatever was typed.
QString cnpjDoGerenciador(const QString &texto)
{
    const QString d = shell::SoNumeros(texto);
    // 14 digits are taken as a CNPJ: 12345678000195 becomes 12.345.678/0001-95.
    if (d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    // 11 digits are taken as a CPF: 12345678901 becomes 123.456.789-01.
    if (d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    // With any other count of digits the text goes as typed, less the outer spaces; no partial
    // number is completed.
    return texto.trimmed();
}

} // namespace

// Returns the statement even when it cannot be run, so callers must look at valida first. Only the
// kinds that search by number can clear it.
PesquisaDoGerenciador pesquisaDoGerenciador(TipoDoGerenciador tipo, const QString &texto, const QDate &inicio, const QDate &fim)
{
    PesquisaDoGerenciador p;
    p.sql = QString::fromUtf8(consulta::GerenciadorXMLePDF);
    p.params = {{QStringLiteral("TipoDeContato1"), QStringLiteral("E-MAIL CTE")},
                {QStringLiteral("Sped"), QStringLiteral("CT-e")},
                {QStringLiteral("CodigoDoErroCte1"), QStringLiteral("100")},
                {QStringLiteral("CodigoDoErroCte2"), QStringLiteral("101")},
                {QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")}};
    // Shared by the four numeric kinds, with width 8 for CT-e, NF-e and invoice and 12 for the
    // control number. The condition is appended before the conversion is tried, so after a
    // conversion error the SQL names a parameter that has no value; clearing valida is what keeps
    // it from being run.
    const auto numero = [&](const char *condicao, const char *parametro, int largura) {
        p.sql += QString::fromUtf8(condicao);
        try {
            p.params << data::Param{QLatin1String(parametro), shell::IncrementaComZeros(texto.trimmed(), 0, largura)};
        } catch (const shell::ErroDeConversao &) {
            p.valida = false;
        }
        // Checked apart from the conversion, so a blank field is refused even if the conversion
        // accepts it.
        if (texto.trimmed().isEmpty())
            p.valida = false;
    };
    switch (tipo) {
    case TipoDoGerenciador::RazaoSocial:
        p.sql += QString::fromUtf8(consulta::GerenciadorPorRazaoSocial);
        p.params << data::Param{QStringLiteral("Texto"), QStringLiteral("%") + shell::EscapaLike(texto.trimmed()) + QStringLiteral("%")};
        break;
    case TipoDoGerenciador::CnpjCpf:
        // With no digit typed, neither condition nor parameter is added and the search goes by
        // period alone. An empty field is thus valid here, unlike in the numeric kinds.
        if (!shell::SoNumeros(texto).isEmpty()) {
            p.sql += QString::fromUtf8(consulta::GerenciadorPorCnpj);
            p.params << data::Param{QStringLiteral("Cnpj"), cnpjDoGerenciador(texto)};
        }
        break;
    case TipoDoGerenciador::CTe: numero(consulta::GerenciadorPorCTe, "Conhecimento", 8); break;
    case TipoDoGerenciador::NFe: numero(consulta::GerenciadorPorNFe, "NotaFiscal", 8); break;
    case TipoDoGerenciador::Controle: numero(consulta::GerenciadorPorControle, "Controle", 12); break;
    case TipoDoGerenciador::Fatura: numero(consulta::GerenciadorPorFatura, "Fatura", 8); break;
    }
    // Only the client kinds are limited to the period. A CT-e, NF-e, control or invoice number is
    // looked for whatever dates the screen shows.
    if (tipo == TipoDoGerenciador::RazaoSocial || tipo == TipoDoGerenciador::CnpjCpf) {
        p.sql += QString::fromUtf8(consulta::GerenciadorNoPeriodo);
        p.params += periodoDoCTe(inicio, fim);
    }
    // Goes after the optional conditions, since ORDER BY has to close the statement.
    p.sql += QString::fromUtf8(consulta::OrdemDoGerenciador);
    return p;
}

TForm_GerenciadorXMLePDF::TForm_GerenciadorXMLePDF(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeGerenciaDosXml(operacional, parent, "Form_GerenciadorXMLePDF",
                           QStringLiteral("Gerenciador de Envio do XML e PDF do CT-e (via email)"), 1100, 700, "ToolBar_Gerenciador")
{
    acoesDeNavegacao();
    Action_EnviarEmail = tela::acao(m_barra, "Action_EnviarEmail", QStringLiteral("Iniciar Envio de e-mail"));
    acoesDeSelecao(QStringLiteral("Selecionar Tudo"));
    acoesDoFim();
    configuraSelecao(ClientDataSet_CTe, true);

    // the kinds and the quick ranges are two choices of their own
    auto *tipos = new QHBoxLayout;
    // Keeps the kinds exclusive among themselves only; ungrouped radio buttons under one parent
    // would form a single choice together with the quick ranges.
    auto *grupoDosTipos = new QButtonGroup(this);
    const auto radio = [this, tipos, grupoDosTipos](const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, this);
        r->setObjectName(QLatin1String(nome));
        tipos->addWidget(r);
        grupoDosTipos->addButton(r);
        return r;
    };
    RadioButton_RazaoSocial = radio("RadioButton_RazaoSocial", QString::fromUtf8("Razão Social"));
    RadioButton_CTe = radio("RadioButton_CTe", QStringLiteral("CT-e"));
    RadioButton_NFe = radio("RadioButton_NFe", QStringLiteral("NF-e"));
    RadioButton_Controle = radio("RadioButton_Controle", QStringLiteral("Controle"));
    RadioButton_CnpjCpf = radio("RadioButton_CnpjCpf", QStringLiteral("Cnpj/Cpf"));
    RadioButton_Fatura = radio("RadioButton_Fatura", QStringLiteral("Fatura"));
    // The same kind that tipo() falls back to when no other button is checked.
    RadioButton_RazaoSocial->setChecked(true);
    tipos->addStretch(1);
    m_raiz->addLayout(tipos);

    auto *dados = new QHBoxLayout;
    dados->addWidget(new QLabel(QStringLiteral("Dados da Consulta"), this));
    Edit_Dados = new QLineEdit(this);
    Edit_Dados->setObjectName(QStringLiteral("Edit_Dados"));
    dados->addWidget(Edit_Dados, 1);
    dados->addWidget(new QLabel(QString::fromUtf8("Período de "), this));
    Panel_Periodo = tela::painelDoPeriodo(this, DateTimePicker_Inicial, DateTimePicker_Final);
    dados->addWidget(Panel_Periodo);
    Button_Enviar = new QPushButton(QStringLiteral("Enviar"), this);
    Button_Enviar->setObjectName(QStringLiteral("Button_Enviar"));
    dados->addWidget(Button_Enviar);
    m_raiz->addLayout(dados);

    auto *rapidos = new QHBoxLayout;
    linhaDosIntervalos(rapidos, Edit_Dados);
    rapidos->addStretch(1);
    m_raiz->addLayout(rapidos);

    gradeDosCTe({{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                 {QStringLiteral("Sigla"), QStringLiteral("Origem"), 60, {}},
                 {QStringLiteral("Conhecimento"), QStringLiteral("CTe"), 80, {}},
                 {QStringLiteral("NFe"), QStringLiteral("NFe"), 80, {}},
                 {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 220, {}},
                 {QStringLiteral("Destinatario"), QString::fromUtf8("Destinatário"), 220, {}},
                 {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QStringLiteral("0.00")},
                 {QStringLiteral("FreteIcms"), QStringLiteral("ICMS"), 70, QStringLiteral("0.00")},
                 {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status"), 220, {}}});
    m_raiz->addWidget(DBGrid_CTe, 3);
    abasDoXmlEAnexos(Memo_Anexos);
    m_raiz->addWidget(PageControl, 2);

    connect(Button_Enviar, &QPushButton::clicked, this, &TForm_GerenciadorXMLePDF::Pesquisar);
    // Enter in the field runs the same search as the button.
    connect(Edit_Dados, &QLineEdit::returnPressed, this, &TForm_GerenciadorXMLePDF::Pesquisar);
    connect(Action_EnviarEmail, &QAction::triggered, this, &TForm_GerenciadorXMLePDF::EnviarEmail);

    leDataDoServidor();
    PageControl->setCurrentWidget(Memo_Xml);
    preparaAcoesDoDacte(TelaDoDacte::GerenciadorXMLePDF);
}

TipoDoGerenciador TForm_GerenciadorXMLePDF::tipo() const
{
    if (RadioButton_CTe->isChecked())
        return TipoDoGerenciador::CTe;
    if (RadioButton_NFe->isChecked())
        return TipoDoGerenciador::NFe;
    if (RadioButton_Controle->isChecked())
        return TipoDoGerenciador::Controle;
    if (RadioButton_CnpjCpf->isChecked())
        return TipoDoGerenciador::CnpjCpf;
    if (RadioButton_Fatura->isChecked())
        return TipoDoGerenciador::Fatura;
    return TipoDoGerenciador::RazaoSocial;
}

// The old list and its XML are cleared before the new search is checked, so a refused or failed
// search leaves no earlier rows that EnviarEmail could send.
void TForm_GerenciadorXMLePDF::Pesquisar()
{
    const PesquisaDoGerenciador p =
        pesquisaDoGerenciador(tipo(), Edit_Dados->text(), DateTimePicker_Inicial->date(), DateTimePicker_Final->date());
    ClientDataSet_CTe->close();
    Memo_Xml->clear();
    PageControl->setCurrentWidget(Memo_Xml);
    // Has to come before the query: an invalid search may lack the parameter its SQL names.
    if (!p.valida) {
        ui::showMessage(QString::fromUtf16(kNadaEncontradoGerenciador));
        Edit_Dados->setFocus();
        return;
    }
    if (!shell::AbreConsulta(*ClientDataSet_CTe, p.sql, p.params, QStringLiteral("Aguarde! Pesquisando CT-e")))
        return;
    // Closed again so that EnviarEmail finds the dataset inactive and answers that there is
    // nothing to send.
    if (ClientDataSet_CTe->isEmpty()) {
        ClientDataSet_CTe->close();
        ui::showMessage(QString::fromUtf16(kNadaEncontradoGerenciador));
        Edit_Dados->setFocus();
        return;
    }
    // Resets the marks left in the fresh list, then returns to the top row, whose XML is the one
    // displayed.
    tela::desmarcaTudo(*ClientDataSet_CTe);
    ClientDataSet_CTe->first();
    tela::mostraXml(Memo_Xml, ClientDataSet_CTe, "XML_CTe");
}

// Works on the current row and does not move the cursor. Paths are appended in the order XML,
// cancellation XML, PDF. On failure it returns false with the reason in erro, and arquivos may
// already hold the paths written so far, so the caller must not use the list.
bool TForm_GerenciadorXMLePDF::arquivosDaLinha(QStringList &arquivos, QString &erro)
{
    // The files stay in the XML_CTe folder under the installation, named after the DACTE field, as
    // in "<DACTE>-cte.xml". mkpath also succeeds when the folder exists; its result is not read,
    // so a folder that cannot be made shows up as a failed write.
    const QDir pasta(QDir(os::installFolder()).filePath(QStringLiteral("XML_CTe")));
    QDir().mkpath(pasta.path());
    const QString chave = tela::campo(ClientDataSet_CTe, "DACTE");
    const QString xml = pasta.filePath(chave + QStringLiteral("-cte.xml"));
    if (!tela::gravaXml(xml, ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTe"))->asString())) {
        erro = QString::fromUtf8("Não foi possível gravar ") + xml;
        return false;
    }
    arquivos << xml;
    // Both conditions are needed: a row with code 101 but no stored cancellation XML goes out with
    // the CT-e's XML and PDF alone, and no empty file is attached.
    if (tela::campo(ClientDataSet_CTe, "CodigoDoErroCte") == QLatin1String("101")
        && !tela::campo(ClientDataSet_CTe, "XML_CTeCancelada").isEmpty()) {
        const QString cancelamento = pasta.filePath(chave + QStringLiteral("-can.xml"));
        if (!tela::gravaXml(cancelamento, ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTeCancelada"))->asString())) {
            erro = QString::fromUtf8("Não foi possível gravar ") + cancelamento;
            return false;
        }
        arquivos << cancelamento;
    }
    // Rows can carry different versions, so the row's own is applied each time, ahead of the
    // export.
    aplicaVersaoDaLinha(*zazCTe1, tela::campo(ClientDataSet_CTe, "VersaoManualCTe"));
    const QString pdf = m_dacte->exportaPdf(*ClientDataSet_CTe);
    // exportaPdf reports failure by an empty path; the reason is fetched from ultimoErro().
    if (pdf.isEmpty()) {
        erro = QString::fromUtf8("houve um problema na geração do arquivo PDF... ") + m_dacte->ultimoErro();
        return false;
    }
    arquivos << pdf;
    return true;
}

// One remote call is made per marked CT-e, and a failure is noted and does not stop the others.
// Each marked row ends either in enviados or in falhas, so the two add up to marcados.
void TForm_GerenciadorXMLePDF::EnviarEmail()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Enviado..."));
        return;
    }
    PageControl->setCurrentWidget(Memo_Anexos);
    Memo_Anexos->clear();
    // The user's row is remembered because the loop moves the cursor through the list; it is put
    // back once the loop is over.
    const int atual = ClientDataSet_CTe->recNo();
    int marcados = 0, enviados = 0;
    QStringList falhas;
    // Record numbers start at 1, hence the inclusive upper bound.
    for (int linha = 1; linha <= ClientDataSet_CTe->recordCount(); ++linha) {
        ClientDataSet_CTe->setRecNo(linha);
        if (tela::campo(ClientDataSet_CTe, "Marcada") != QLatin1String("SIM"))
            continue;
        ++marcados;
        const QString cte = QStringLiteral("CT-e ") + tela::campo(ClientDataSet_CTe, "Conhecimento") + QStringLiteral(": ");
        // One address among sender, recipient and payer is enough to go on. The addresses are only
        // tested here; the call below passes the branch, the control number and the files, not the
        // recipients.
        if (tela::campo(ClientDataSet_CTe, "EmailRemetente").isEmpty() && tela::campo(ClientDataSet_CTe, "EmailDestinatario").isEmpty()
            && tela::campo(ClientDataSet_CTe, "EmailTomador").isEmpty()) {
            falhas << cte + QString::fromUtf8("Não há e-mail cadastrado para o Remetente, o Destinatário ou o Tomador deste CT-e...");
            continue;
        }
        QStringList arquivos;
        QString erro;
        data::DataPacket pacote;
        // The || stops at the first failure, so packing is tried only when all the files were
        // made, and erro holds the message of the step that failed.
        if (!arquivosDaLinha(arquivos, erro) || !pacoteDeArquivosDoCTe(arquivos, pacote, &erro)) {
            falhas << cte + erro;
            continue;
        }
        Memo_Anexos->appendPlainText(arquivos.join(u'\n'));
        shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
        // Exceptions are caught inside the loop so that FechaProcessa still takes down the wait
        // message and the next CT-e gets its turn. enviados grows only when the call returns
        // without throwing.
        try {
            m_operacional->appServer().call(QStringLiteral("EnviaXMLePDFDoCTe"),
                                            {tela::campo(ClientDataSet_CTe, "FilialLancamento"), tela::campo(ClientDataSet_CTe, "Controle"),
                                             QVariant::fromValue(pacote)});
            ++enviados;
        } catch (const data::RemoteError &e) {
            falhas << cte + e.message();
        } catch (const std::exception &e) {
            falhas << cte + QString::fromUtf8(e.what());
        }
        shell::FechaProcessa();
    }
    ClientDataSet_CTe->setRecNo(atual);
    // Must be tested before falhas: with nothing marked that list is empty too, and the user would
    // be told that the e-mail was sent.
    if (marcados == 0) {
        ui::showMessage(QString::fromUtf8("Não há Registro Selecionado para ser Enviado por e-mail..."));
        return;
    }
    if (falhas.isEmpty()) {
        ui::showMessage(QStringLiteral("e-mail enviado com sucesso..."));
        return;
    }
    Memo_Anexos->appendPlainText(QStringLiteral("Erros de Envio:\n") + falhas.join(u'\n'));
    // With five marked and two failed it reads "3 e-mail(s) enviado(s)" and then the two reasons.
    // These are joined on after arg(), so a "%1" inside a server message is left as it is.
    ui::showMessage(QString::fromUtf8("%1 e-mail(s) enviado(s). Não foram enviados:\r").arg(enviados) + falhas.join(u'\r'));
}

// Screens created through this factory get the default arguments: a null broker and no parent.
void registraTelaGerenciadorXMLePDF()
{
    ui::registerScreen(QStringLiteral("TForm_GerenciadorXMLePDF"), [] { return new TForm_GerenciadorXMLePDF; });
}

} // namespace cv::cte

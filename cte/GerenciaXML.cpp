/*
 * Builds the screen that lists CT-e by the invoices that bill them, and e-mails each marked
 * invoice with its documents. Pesquisar turns the chosen kind, text, period and "Enviadas" value
 * into SQL and parameters through pesquisaDaGerencia and opens ClientDataSet_CTe with them.
 * IniciarEnvio needs that dataset open: faturasMarcadas groups its marked rows into invoices, and
 * EnvioDeFaturaPorEmail takes these one by one, calling back into the same dataset for each PDF.
 * Since all these steps share the dataset's cursor, the marked rows are copied out before the
 * first send starts to move it.
 */
#include "cte/GerenciaXML.h"

#include "cte/AcoesDoDacte.h"
#include "cte/BoletoEmPdf.h"
#include "cte/ConsultasDosGerenciadores.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ConsultaComum.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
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


// Only assembles the search and runs nothing: base statement, condition of the kind, ordering,
// with the parameters added beside the piece that needs them. It reads no widget, so it can be
// called without the screen.
PesquisaDaGerencia pesquisaDaGerencia(TipoDaGerencia tipo, const QString &texto, const QDate &inicio, const QDate &fim,
                                      const QString &enviadas)
{
    PesquisaDaGerencia p;
    p.sql = QString::fromUtf8(consulta::GerenciaXML);
    const QString escolha = enviadas.trimmed().toUpper();
    p.params = {{QStringLiteral("TipoDeContato1"), QStringLiteral("E-MAIL FATURAMENTO")},
                {QStringLiteral("TipoDeContato2"), QStringLiteral("TELEFONE DE COBRANCA")},
                {QStringLiteral("SituacaoDaDuplicata"), QStringLiteral("CANCELADA")},
                {QStringLiteral("EnviadaPorEmail"),
                 (escolha == QLatin1String("TODOS") || escolha.isEmpty() ? QString() : escolha) + QStringLiteral("%%%")}};
    p.params += periodoDoCTe(inicio, fim);
    // For Sacado, " Silva " ends up as "%Silva%", found anywhere in the name; the escaping is
    // applied before the outer wildcards are added, so these two stay wildcards. CnpjCpf passes
    // the trimmed text with no wildcards. DataDeEmissao adds no condition and ignores the text.
    // Both text kinds bind the name Texto, but just one branch runs, so it is bound once at most.
    if (tipo == TipoDaGerencia::Sacado) {
        p.sql += QString::fromUtf8(consulta::GerenciaPorSacado);
        p.params << data::Param{QStringLiteral("Texto"), QStringLiteral("%") + shell::EscapaLike(texto.trimmed()) + QStringLiteral("%")};
    } else if (tipo == TipoDaGerencia::CnpjCpf) {
        p.sql += QString::fromUtf8(consulta::GerenciaPorCnpj);
        p.params << data::Param{QStringLiteral("Texto"), texto.trimmed()};
    }
    // The ordering has to be appended last, after the optional condition, or the statement would
    // not parse.
    p.sql += QString::fromUtf8(consulta::OrdemDaGerencia);
    return p;
}

TForm_GerenciaXML::TForm_GerenciaXML(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeGerenciaDosXml(operacional, parent, "Form_GerenciaXML", QStringLiteral("Gerenciamento de XML e PDF do CT-e"), 1100, 720,
                           "ToolBar_GerenciaXML")
{
    acoesDeNavegacao();
    Action_IniciarEnvio = tela::acao(m_barra, "Action_IniciarEnvio", QStringLiteral("Iniciar Envio de e-mail"));
    acoesDeSelecao(QStringLiteral("Selcecionar Tudo"));
    acoesDoFim();

    // the kinds, the quick ranges and the kind of send are three choices of their own
    auto *tipos = new QHBoxLayout;
    const auto radio = [this](QLayout *l, QButtonGroup *grupo, const char *nome, const QString &texto) {
        return tela::radioDoGrupo(this, l, grupo, nome, texto);
    };
    // Qt makes radio buttons with the same parent exclude one another unless they are in a button
    // group. Without this group, picking a quick range would uncheck the kind.
    auto *grupoDosTipos = new QButtonGroup(this);
    RadioButton_Sacado = radio(tipos, grupoDosTipos, "RadioButton_Sacado", QStringLiteral("Sacado"));
    RadioButton_DataDeEmissao = radio(tipos, grupoDosTipos, "RadioButton_DataDeEmissao", QString::fromUtf8("Data de Emissão"));
    RadioButton_CnpjCpf = radio(tipos, grupoDosTipos, "RadioButton_CnpjCpf", QStringLiteral("Cnpj/Cpf"));
    RadioButton_Sacado->setChecked(true);
    tipos->addWidget(new QLabel(QStringLiteral("Dados da Consulta"), this));
    MaskEdit_Dados = new ui::MaskEdit(this);
    MaskEdit_Dados->setObjectName(QStringLiteral("MaskEdit_Dados"));
    reiniciaCnpjAoEntrar(MaskEdit_Dados, RadioButton_CnpjCpf);
    tipos->addWidget(MaskEdit_Dados, 1);
    tipos->addWidget(new QLabel(QString::fromUtf8("Período de "), this));
    Panel_Periodo = tela::painelDoPeriodo(this, DateTimePicker_Inicial, DateTimePicker_Final);
    tipos->addWidget(Panel_Periodo);
    m_raiz->addLayout(tipos);

    auto *rapidos = new QHBoxLayout;
    linhaDosIntervalos(rapidos, MaskEdit_Dados);
    rapidos->addStretch(1);
    rapidos->addWidget(new QLabel(QStringLiteral("Enviadas"), this));
    ComboBox_Enviadas = new QComboBox(this);
    ComboBox_Enviadas->setObjectName(QStringLiteral("ComboBox_Enviadas"));
    // A combo filled from empty selects its first item, so the screen opens on NAO.
    ComboBox_Enviadas->addItems({QStringLiteral("NAO"), QStringLiteral("SIM"), QStringLiteral("TODOS")});
    rapidos->addWidget(ComboBox_Enviadas);
    Button_Enviar = new QPushButton(QStringLiteral("Enviar"), this);
    Button_Enviar->setObjectName(QStringLiteral("Button_Enviar"));
    rapidos->addWidget(Button_Enviar);
    m_raiz->addLayout(rapidos);

    gradeDosCTe({{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                 {QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 40, {}},
                 {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 80, {}},
                 {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("RazaoRemetente"), QStringLiteral("Remetente"), 220, {}},
                 {QStringLiteral("RazaoDestinatario"), QString::fromUtf8("Destinatário"), 220, {}},
                 {QStringLiteral("CifFob"), QStringLiteral("C/F"), 40, {}},
                 {QStringLiteral("Volumes"), QStringLiteral("Vol"), 45, {}},
                 {QStringLiteral("Peso"), QStringLiteral("Peso"), 70, QStringLiteral("0.000")},
                 {QStringLiteral("ValorDaNota"), QStringLiteral("Vlr da Nota"), 80, QStringLiteral("0.00")},
                 {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 70, QStringLiteral("0.00")}});
    m_raiz->addWidget(DBGrid_CTe, 3);
    auto *xml = new QGroupBox(QString::fromUtf8("Conteúdo do XML do CT-e"), this);
    auto *xmlLayout = new QVBoxLayout(xml);
    Memo_Xml = tela::memo("Memo_Xml");
    xmlLayout->addWidget(Memo_Xml);
    m_raiz->addWidget(xml, 2);

    auto *opcoes = new QHBoxLayout;
    auto *envio = new QVBoxLayout;
    Edit_EmailExtra = opcoesDoEnvioDaFatura(envio, "Edit_EmailExtra", QString::fromUtf8("Enviar tamém para este e-mail"));
    envio->addStretch(1);
    opcoes->addLayout(envio, 1);
    PageControl = new QTabWidget(this);
    Memo_Arquivos = tela::memo("Memo_Arquivos");
    Memo_Erros = tela::memo("Memo_Erros");
    PageControl->addTab(Memo_Arquivos, QStringLiteral("Arquivos Gerados para Envio"));
    PageControl->addTab(Memo_Erros, QStringLiteral("Erros de Envio"));
    opcoes->addWidget(PageControl, 2);
    m_raiz->addLayout(opcoes, 2);

    // Connected to clicked and not toggled: escolheTipo calls setChecked itself, which emits
    // toggled but not clicked, so the handler does not call itself again. It also means that the
    // setChecked above runs none of these handlers.
    connect(RadioButton_Sacado, &QRadioButton::clicked, this, [this] { escolheTipo(TipoDaGerencia::Sacado); });
    connect(RadioButton_DataDeEmissao, &QRadioButton::clicked, this, [this] { escolheTipo(TipoDaGerencia::DataDeEmissao); });
    connect(RadioButton_CnpjCpf, &QRadioButton::clicked, this, [this] { escolheTipo(TipoDaGerencia::CnpjCpf); });
    connect(Button_Enviar, &QPushButton::clicked, this, &TForm_GerenciaXML::Pesquisar);
    connect(Action_IniciarEnvio, &QAction::triggered, this, &TForm_GerenciaXML::IniciarEnvio);

    // The answer is stored once, at construction, and handed out by temRemetente(); an account
    // registered later is not noticed while this screen stays open.
    m_temRemetente = leContaDeEnvio(QStringLiteral("ENVIO DE XML E PDF DO CT-E"));
    leDataDoServidor();
    PageControl->setCurrentWidget(Memo_Arquivos);
    preparaAcoesDoDacte(TelaDoDacte::GerenciaXML);
}

TForm_GerenciaXML::~TForm_GerenciaXML() = default;

// The radio buttons are the only record of the kind. Sacado is the answer when neither of the
// others is checked, in line with the button checked at construction.
TipoDaGerencia TForm_GerenciaXML::tipo() const
{
    if (RadioButton_DataDeEmissao->isChecked())
        return TipoDaGerencia::DataDeEmissao;
    if (RadioButton_CnpjCpf->isChecked())
        return TipoDaGerencia::CnpjCpf;
    return TipoDaGerencia::Sacado;
}

// Checks the button as well, so calling this from code leaves tipo() in agreement with the fields
// shown.
void TForm_GerenciaXML::escolheTipo(TipoDaGerencia t)
{
    (t == TipoDaGerencia::Sacado ? RadioButton_Sacado : t == TipoDaGerencia::CnpjCpf ? RadioButton_CnpjCpf : RadioButton_DataDeEmissao)
        ->setChecked(true);
    MaskEdit_Dados->setEnabled(true);
    // Hidden first and shown again only at the end, so the early return for the period kind leaves
    // the field out of sight.
    MaskEdit_Dados->setVisible(false);
    if (t == TipoDaGerencia::DataDeEmissao) {
        // the quick ranges stay off once the period alone was chosen
        Label_Opcoes->setEnabled(false);
        for (QRadioButton *r : intervalos)
            r->setEnabled(false);
        Panel_Periodo->setEnabled(true);
        MaskEdit_Dados->setEnabled(false);
        DateTimePicker_Inicial->setFocus();
        return;
    }
    // The previous kind's CNPJ handling and mask are dropped before the text is cleared, so a name
    // search starts with a free, empty field. The CNPJ mask is then set on a field that holds no
    // leftover text. Changing the kind therefore discards whatever was typed.
    MaskEdit_Dados->setCnpjCpf(false);
    MaskEdit_Dados->setEditMask(QString());
    MaskEdit_Dados->clear();
    if (t == TipoDaGerencia::CnpjCpf) {
        MaskEdit_Dados->setEditMask(QString::fromLatin1(ui::masks::Cnpj));
        MaskEdit_Dados->setCnpjCpf(true);
    }
    MaskEdit_Dados->setVisible(true);
    MaskEdit_Dados->setFocus();
}

void TForm_GerenciaXML::Pesquisar()
{
    // The search is taken from the widgets before the old list is closed. For the period kind the
    // field's value is still passed, but pesquisaDaGerencia does not use it.
    const PesquisaDaGerencia p = pesquisaDaGerencia(tipo(), MaskEdit_Dados->value(), DateTimePicker_Inicial->date(),
                                                    DateTimePicker_Final->date(), ComboBox_Enviadas->currentText());
    ClientDataSet_CTe->close();
    if (!shell::AbreConsulta(*ClientDataSet_CTe, p.sql, p.params, QStringLiteral("Aguarde! Pesquisando CT-e")))
        return;
    // An empty result is closed again, so IniciarEnvio sees an inactive dataset, and the memos
    // lose the text of the previous search.
    if (ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhum Registro foi encontrado para os dados informado!"));
        Memo_Xml->clear();
        Memo_Arquivos->clear();
        ClientDataSet_CTe->close();
        // In the period kind the field is hidden and disabled, so the focus stays where it is.
        if (MaskEdit_Dados->isVisible() && MaskEdit_Dados->isEnabled())
            MaskEdit_Dados->setFocus();
        return;
    }
    // Marks are reset before the list is used, so a send takes only rows marked after this search.
    // first() comes afterwards so that the XML shown belongs to the top row, wherever the reset
    // left the cursor.
    tela::desmarcaTudo(*ClientDataSet_CTe);
    ClientDataSet_CTe->first();
    tela::mostraXml(Memo_Xml, ClientDataSet_CTe, "XML_CTe");
}

QString TForm_GerenciaXML::tipoDeEnvio() const
{
    return RadioButton_FaturaEBoletos->isChecked() ? QStringLiteral("B") : QStringLiteral("F");
}

// Sends run one after another in this call, one per invoice. The two checks ahead of the loop
// leave the memos of the last run untouched when there is nothing to send.
void TForm_GerenciaXML::IniciarEnvio()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Enviado..."));
        return;
    }
    // Must be set before faturasMarcadas, which reads m_tipoDeEnvio to decide whether to load
    // boletos. The stored copy also keeps that decision and opcoes.boleto below on the same
    // choice.
    m_tipoDeEnvio = tipoDeEnvio();
    const QList<FaturaParaEnvio> faturas = faturasMarcadas();
    if (faturas.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro Selecionado..."));
        return;
    }
    Memo_Arquivos->clear();
    Memo_Erros->clear();
    EnvioDeFaturaPorEmail envio(m_operacional);
    // each DACTE from its own row of the list, as the screen's other actions render it
    envio.pdfDoDacte = [this](const CteParaEnvio &cte) {
        // Moves the list's cursor to the CT-e by branch and control number, because exportaPdf is
        // given the whole dataset and not a row. An empty string tells the sender that there is no
        // PDF, here because the row was not found.
        if (!ClientDataSet_CTe->locate(QStringLiteral("FilialLancamento;Controle"), QVariantList{cte.filialLancamento, cte.controle}))
            return QString();
        return m_dacte->exportaPdf(*ClientDataSet_CTe);
    };
    OpcoesDoEnvio opcoes;
    // Same condition under which faturasMarcadas fills the boletos, so they are asked for only
    // when they were looked up.
    opcoes.boleto = m_tipoDeEnvio == QLatin1String("B") && temBoletoEmPdf();
    opcoes.faturaComBoletos = true;
    opcoes.xml = CheckBox_EnviarXml->isChecked();
    opcoes.pdf = CheckBox_EnviarPdf->isChecked();
    opcoes.emailExtra = Edit_EmailExtra->text().trimmed();
    opcoes.tela = QStringLiteral("Form_GerenciaXML");
    for (const FaturaParaEnvio &f : faturas) {
        const ResultadoDoEnvio r = envio.envia(f, opcoes);
        for (const QString &a : r.arquivos)
            Memo_Arquivos->appendPlainText(a);
        // Anything but Enviada is logged, for example "Fatura 1-A-123: " and the message. Carriage
        // returns in the message become spaces to keep the entry together.
        if (r.situacao != ResultadoDoEnvio::Situacao::Enviada)
            Memo_Erros->appendPlainText(QStringLiteral("Fatura ") + f.empresa + u'-' + f.serieDaFatura + u'-' + f.fatura + QStringLiteral(": ") +
                                        QString(r.mensagem).replace(u'\r', u' '));
        // Parou ends the whole run and the remaining invoices are not tried; other failures let
        // the loop go on to the next invoice.
        if (r.situacao == ResultadoDoEnvio::Situacao::Parou)
            break;
    }
    // Opens the errors tab as soon as one invoice failed, otherwise the list of files.
    PageControl->setCurrentWidget(Memo_Erros->toPlainText().isEmpty() ? Memo_Arquivos : Memo_Erros);
}

QList<FaturaParaEnvio> TForm_GerenciaXML::faturasMarcadas()
{
    QList<FaturaParaEnvio> faturas;
    const auto campo = [this](const char *nome) { return tela::campo(ClientDataSet_CTe, nome); };
    for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
        if (campo("Marcada") != QLatin1String("SIM"))
            continue;
        const QString empresa = campo("Empresa"), serie = campo("SerieDaFatura"), fatura = campo("Fatura");
        // A new invoice starts when company, series or number differs from the last one collected,
        // so grouping relies on an invoice's rows being next to each other. Marked rows of
        // invoices 10, 10, 11 give two entries, the first with two CT-e; 10, 11, 10 would give
        // three. The billing e-mail comes from the first marked row of each entry.
        if (faturas.isEmpty() || faturas.last().empresa != empresa || faturas.last().serieDaFatura != serie || faturas.last().fatura != fatura) {
            FaturaParaEnvio f;
            f.empresa = empresa;
            f.serieDaFatura = serie;
            f.fatura = fatura;
            f.email = campo("EmailFaturamento");
            faturas.append(f);
        }
        faturas.last().ctes.append({campo("FilialLancamento"), campo("Controle"), campo("Conhecimento"),
                                    ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTe"))->asString(), campo("VersaoManualCTe")});
    }
    // For "F", or when boletos cannot be made as PDF, the invoices go back with empty boleto lists
    // and no further query is made.
    if (m_tipoDeEnvio != QLatin1String("B") || !temBoletoEmPdf())
        return faturas;
    // the boletos of each invoice's live duplicatas, with the wallet of their bearer's first boleto setting
    data::ClientDataSet *boletos = tela::conjunto(this, "ClientDataSet_Boletos", m_operacional);
    for (FaturaParaEnvio &f : faturas) {
        boletos->close();
        // When the query fails the invoice stays in the list without boletos; it is not dropped
        // from the send.
        if (!shell::AbreConsulta(*boletos, QString::fromUtf8(consulta::BoletosDaFatura),
                                 {{QStringLiteral("Empresa"), f.empresa}, {QStringLiteral("SerieDaFatura"), f.serieDaFatura},
                                  {QStringLiteral("Fatura"), f.fatura}, {QStringLiteral("Cancelada"), QStringLiteral("CANCELADA")}}))
            continue;
        // The last value tells whether the duplicata has a NossoNumero, so one without it is still
        // listed, flagged false.
        for (boletos->first(); !boletos->eof(); boletos->next())
            f.boletos.append({tela::campo(boletos, "Ordem"), tela::campo(boletos, "Carteira"), tela::campo(boletos, "NossoNumero"),
                              !tela::campo(boletos, "NossoNumero").isEmpty()});
    }
    // The dataset is made anew on each call, so it is deleted here and does not pile up on the
    // screen with every send.
    delete boletos;
    return faturas;
}

// The factory uses the constructor's defaults, so a screen opened by name gets a null broker and
// no parent.
void registraTelaGerenciaXML()
{
    ui::registerScreen(QStringLiteral("TForm_GerenciaXML"), [] { return new TForm_GerenciaXML; });
}

} // namespace cv::cte

/*
 * Finds duplicatas by payer, batch, date, CNPJ or invoice, lets the user mark rows and sends each
 * marked one by e-mail with its CT-e files. pesquisaDoEnvio builds the statement and its
 * parameters without touching a widget; Pesquisar opens it, alternaMarca sets marks and
 * IniciarEnvio sends. The column Marcada of the in-memory row holds the state between these steps,
 * with "SIM" for a marked row. The data set is closed after a run, so sending again needs a new
 * search. CT-e rows are nested under the duplicata and follow its current row.
 */
#include "billing/EnvioFaturaEmail.h"

#include "billing/BoletoEmPdf.h"
#include "billing/ConsultasDoEnvioPorEmail.h"
#include "cte/AcoesDoDacte.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

QString u8(const char *s) { return QString::fromUtf8(s); }

} // namespace

// The base statement ends inside its where clause, so each mode adds conditions that begin with
// "and", and the order clause must come last. Each mode appends the parameters its own conditions
// name, next to the SQL, and the two must be kept in step.
PesquisaDoEnvio pesquisaDoEnvio(ModoDoEnvio modo, const QString &texto, const QDate &inicio, const QDate &fim, const QString &enviadas)
{
    PesquisaDoEnvio p;
    p.sql = QString::fromUtf8(consulta::FaturaEnvioEmail);
    const QString escolha = enviadas.trimmed().toUpper();
    p.params = {{QStringLiteral("TipoDeContato1"), QStringLiteral("E-MAIL FATURAMENTO")},
                {QStringLiteral("TipoDeContato2"), QStringLiteral("TELEFONE DE COBRANCA")},
                {QStringLiteral("SituacaoDaDuplicata"), QStringLiteral("CANCELADA")},
                {QStringLiteral("EnviadaPorEmail"), (escolha == QLatin1String("TODOS") ? QString() : escolha) + QStringLiteral("%%%")}};
    // Prepared for each call but added only by the modes that also append NoPeriodo. The first day
    // counts from midnight.
    const data::Params periodo{
        data::Param{QStringLiteral("Inicio"), QDateTime(inicio, QTime(0, 0)), data::FieldType::DateTime},
        // the whole last day: a duplicata of an invoice issued late on it is found
        data::Param{QStringLiteral("Fim"), QDateTime(fim, QTime(23, 59, 59, 999)), data::FieldType::DateTime}};
    switch (modo) {
    // Finds the text anywhere in the name; EscapaLike goes with the ESCAPE clause in PorSacado. A
    // blank text leaves only wildcards, so the period alone then narrows the result by payer name.
    case ModoDoEnvio::Sacado:
        p.sql += QString::fromUtf8(consulta::NoPeriodo) + QString::fromUtf8(consulta::PorSacado);
        p.params += periodo;
        p.params << data::Param{QStringLiteral("Texto"), QStringLiteral("%") + shell::EscapaLike(texto.trimmed()) + QStringLiteral("%")};
        break;
    // A batch is found whatever its dates, so the period is not used.
    case ModoDoEnvio::Lote:
        p.sql += QString::fromUtf8(consulta::PorLote);
        p.params << data::Param{QStringLiteral("Lote"), texto.trimmed()};
        break;
    case ModoDoEnvio::DataDeEmissao:
        p.sql += QString::fromUtf8(consulta::NoPeriodo);
        p.params += periodo;
        break;
    // Compares for equality, so the text must have the punctuation stored in the table.
    case ModoDoEnvio::CnpjCpf:
        p.sql += QString::fromUtf8(consulta::NoPeriodo) + QString::fromUtf8(consulta::PorCnpj);
        p.params += periodo;
        p.params << data::Param{QStringLiteral("Texto"), texto.trimmed()};
        break;
    // Also an exact match, without a period. The number must arrive already padded to eight
    // digits, which Pesquisar does before calling.
    case ModoDoEnvio::Fatura:
        p.sql += QString::fromUtf8(consulta::PorFatura);
        p.params << data::Param{QStringLiteral("Texto"), texto.trimmed()};
        break;
    }
    p.sql += QString::fromUtf8(consulta::OrdemDoEnvio);
    return p;
}

// Without a connection given, the screen uses the shared licence connection. The data sets are set
// up first because the grids and the selection rule below hold on to them, and the opening queries
// run last, when the widgets they fill exist.
TForm_EnvioFaturaEmail::TForm_EnvioFaturaEmail(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeGerenciaDosXml(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca, parent, "Form_EnvioFaturaEmail",
                           u8("Envio de Fatura & Boleto por e-mail"), 1100, 760, "ToolBar_EnvioFaturaEmail")
{
    // Two names for one object: code that works on ClientDataSet_CTe acts on the duplicatas here.
    // A second data set under this name would split the two.
    ClientDataSet_Fatura = ClientDataSet_CTe;
    ClientDataSet_Fatura->setObjectName(QStringLiteral("ClientDataSet_Fatura"));
    ClientDataSet_Fatura->setProviderName(QLatin1String("DataSetProvider_FaturaEnvioEmail"));
    // The detail has no search of its own; its rows come nested in the master's and change with
    // the master's current row.
    ClientDataSet_FaturaCte = data::conjuntoAninhado(ClientDataSet_Fatura, "ClientDataSet_FaturaCte", "SQLDataSet_FaturaEnvioEmailCte");

    acoesDeNavegacao();
    Action_IniciarEnvio = cte::tela::acao(m_barra, "Action_IniciarEnvio", QStringLiteral("Iniciar Envio de e-mail"));
    acoesDeSelecao(QStringLiteral("Selcecionar Tudo"));
    // rows without a billing e-mail stay unmarked
    configuraSelecao(ClientDataSet_Fatura, false, [this] { return cte::tela::campo(ClientDataSet_Fatura, "Email").isEmpty(); });
    acoesDoFim();

    const auto radio = [this](QLayout *l, QButtonGroup *grupo, const char *nome, const QString &texto) {
        return cte::tela::radioDoGrupo(this, l, grupo, nome, texto);
    };
    auto *pesquisa = new QGroupBox(QStringLiteral("Tipo de Pesquisa"), this);
    auto *vp = new QVBoxLayout(pesquisa);
    auto *modos = new QHBoxLayout;
    auto *grupoDosModos = new QButtonGroup(this);
    modos->addWidget(new QLabel(QStringLiteral("Consultar por"), this));
    RadioButton_Sacado = radio(modos, grupoDosModos, "RadioButton_Sacado", QStringLiteral("Sacado"));
    RadioButton_Lote = radio(modos, grupoDosModos, "RadioButton_Lote", QStringLiteral("Lote de Fatura"));
    RadioButton_DataDeEmissao = radio(modos, grupoDosModos, "RadioButton_DataDeEmissao", u8("Data de Emissão"));
    RadioButton_CnpjCpf = radio(modos, grupoDosModos, "RadioButton_CnpjCpf", QStringLiteral("Cnpj/Cpf"));
    RadioButton_Fatura = radio(modos, grupoDosModos, "RadioButton_Fatura", QStringLiteral("Fatura"));
    // Checking a button from code does not emit clicked, so escolheModo does not run here. The
    // starting state therefore has to fit Sacado already, which is why the batch list is hidden
    // above.
    RadioButton_Sacado->setChecked(true);
    vp->addLayout(modos);
    auto *dados = new QHBoxLayout;
    dados->addWidget(new QLabel(QStringLiteral("Dados da Consulta"), this));
    RzMaskEdit_Dados = new ui::MaskEdit(this);
    RzMaskEdit_Dados->setObjectName(QStringLiteral("RzMaskEdit_Dados"));
    RzComboBox_Lote = new QComboBox(this);
    RzComboBox_Lote->setObjectName(QStringLiteral("RzComboBox_Lote"));
    RzComboBox_Lote->hide();
    reiniciaCnpjAoEntrar(RzMaskEdit_Dados, RadioButton_CnpjCpf);
    dados->addWidget(RzMaskEdit_Dados, 1);
    dados->addWidget(RzComboBox_Lote, 1);
    vp->addLayout(dados);
    m_raiz->addWidget(pesquisa);

    auto *filtro = new QGroupBox(QStringLiteral("Filtro de Data"), this);
    auto *hf = new QHBoxLayout(filtro);
    hf->addWidget(new QLabel(u8("Período de "), this));
    Panel_Periodo = cte::tela::painelDoPeriodo(this, DateTimePicker_Inicial, DateTimePicker_Final);
    hf->addWidget(Panel_Periodo);
    linhaDosIntervalos(hf, RzMaskEdit_Dados);
    hf->addStretch(1);
    hf->addWidget(new QLabel(QStringLiteral("Enviadas"), this));
    ComboBox_Enviadas = new QComboBox(this);
    ComboBox_Enviadas->setObjectName(QStringLiteral("ComboBox_Enviadas"));
    ComboBox_Enviadas->addItems({QStringLiteral("NAO"), QStringLiteral("SIM"), QStringLiteral("TODOS")});
    hf->addWidget(ComboBox_Enviadas);
    Button_Enviar = new QPushButton(QStringLiteral("Enviar"), this);
    Button_Enviar->setObjectName(QStringLiteral("Button_Enviar"));
    hf->addWidget(Button_Enviar);
    m_raiz->addWidget(filtro);

    auto *abas = new QTabWidget(this);
    auto *pagina = new QWidget(abas);
    auto *vg = new QVBoxLayout(pagina);
    modeloDaGrade = new data::DataSetModel(this);
    // Marcada must stay the first column, since the click handler recognises the mark by column
    // index 0.
    DBGrid_Fatura = cte::tela::grade(pagina, "DBGrid_Fatura", modeloDaGrade, ClientDataSet_Fatura,
                                     {{QStringLiteral("Marcada"), QStringLiteral("X"), 30, {}},
                                      {QStringLiteral("Empresa"), QStringLiteral("Emp"), 30, {}},
                                      {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 70, {}},
                                      {QStringLiteral("SerieDaFatura"), u8("Série"), 40, {}},
                                      {QStringLiteral("Cnpj"), QStringLiteral("CNPJ"), 120, {}},
                                      {QStringLiteral("RazaoSocial"), QStringLiteral("Sacado"), 220, {}},
                                      {QStringLiteral("Email"), QStringLiteral("E-mail"), 180, {}},
                                      {QStringLiteral("Emissao"), u8("Emissão"), 75, QStringLiteral("dd/mm/yyyy")},
                                      {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 75, QStringLiteral("dd/mm/yyyy")},
                                      {QStringLiteral("Telefone"), QStringLiteral("Telefone"), 110, {}},
                                      {QStringLiteral("Saldo"), QStringLiteral("Valor"), 80, QStringLiteral("###,##0.00")}});
    // As with the data set, both names stand for the same grid.
    DBGrid_CTe = DBGrid_Fatura;
    // Kept in a member because the destructor has to disconnect it.
    m_modeloDosCte = new data::DataSetModel(this);
    auto *modeloDosCte = m_modeloDosCte;
    DBGrid_FaturaCte = cte::tela::gradeDeLeitura(pagina, "DBGrid_FaturaCte", modeloDosCte, ClientDataSet_FaturaCte,
                                                 {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 40, {}},
                                                  {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 75, {}},
                                                  {QStringLiteral("SerieDoConhecimento"), u8("Série"), 40, {}},
                                                  {QStringLiteral("DataDeEmissao"), u8("Emissão"), 75, QStringLiteral("dd/mm/yyyy")},
                                                  {QStringLiteral("RazaoRemetente"), QStringLiteral("Remetente"), 200, {}},
                                                  {QStringLiteral("RazaoDestinatario"), u8("Destinatário"), 200, {}},
                                                  {QStringLiteral("CifFob"), QStringLiteral("C/F"), 35, {}},
                                                  {QStringLiteral("Volumes"), QStringLiteral("Vol"), 40, {}},
                                                  {QStringLiteral("Peso"), QStringLiteral("Peso"), 65, QStringLiteral("0.000")},
                                                  {QStringLiteral("ValorDaNota"), QStringLiteral("Vlr da Nota"), 80, QStringLiteral("0.00")},
                                                  {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 70, QStringLiteral("0.00")}});
    vg->addWidget(DBGrid_Fatura, 3);
    vg->addWidget(DBGrid_FaturaCte, 2);
    abas->addTab(pagina, QStringLiteral("Faturas/Duplicatas"));
    m_raiz->addWidget(abas, 5);

    auto *opcoes = new QHBoxLayout;
    auto *envio = new QVBoxLayout;
    Edit_EmailAlterantivo = opcoesDoEnvioDaFatura(envio, "Edit_EmailAlterantivo", u8("Enviar também para este e-mail"));
    envio->addStretch(1);
    opcoes->addLayout(envio, 1);
    auto *arquivos = new QGroupBox(QStringLiteral("Arquivos Gerados para Envio"), this);
    (new QVBoxLayout(arquivos))->addWidget(Memo_Arquivos = cte::tela::memo("Memo_Arquivos"));
    opcoes->addWidget(arquivos, 1);
    auto *xml = new QGroupBox(u8("Conteúdo do XML do CT-e"), this);
    (new QVBoxLayout(xml))->addWidget(Memo_Xml = cte::tela::memo("Memo_Xml"));
    opcoes->addWidget(xml, 1);
    m_raiz->addLayout(opcoes, 3);

    connect(RadioButton_Sacado, &QRadioButton::clicked, this, [this] { escolheModo(ModoDoEnvio::Sacado); });
    connect(RadioButton_Lote, &QRadioButton::clicked, this, [this] { escolheModo(ModoDoEnvio::Lote); });
    connect(RadioButton_DataDeEmissao, &QRadioButton::clicked, this, [this] { escolheModo(ModoDoEnvio::DataDeEmissao); });
    connect(RadioButton_CnpjCpf, &QRadioButton::clicked, this, [this] { escolheModo(ModoDoEnvio::CnpjCpf); });
    connect(RadioButton_Fatura, &QRadioButton::clicked, this, [this] { escolheModo(ModoDoEnvio::Fatura); });
    connect(Button_Enviar, &QPushButton::clicked, this, &TForm_EnvioFaturaEmail::Pesquisar);
    connect(Action_IniciarEnvio, &QAction::triggered, this, &TForm_EnvioFaturaEmail::IniciarEnvio);
    // A click on another column only selects the row, so the user can read the CT-es of a
    // duplicata without changing its mark.
    connect(DBGrid_Fatura, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            alternaMarca();
    });
    // Refills the XML memo whenever the current CT-e row changes, so it follows the lower grid.
    connect(modeloDosCte, &data::DataSetModel::currentRowChanged, this,
            [this](int) { cte::tela::mostraXml(Memo_Xml, ClientDataSet_FaturaCte, "XML_CTe"); });

    // opening: the sender settings, the server's date, the DACTE, the batches
    m_temRemetente = leContaDeEnvio(QStringLiteral("ENVIO DE FATURA E BOLETO"));
    leDataDoServidor();
    preparaAcoesDoDacte(cte::TelaDoDacte::EnvioFaturaEmail);
    data::ClientDataSet *lotes = cte::tela::conjunto(this, "ClientDataSet_Geral", m_operacional);
    // If the query fails the list of batches just stays empty, and the screen still opens for the
    // other modes.
    if (shell::AbreConsulta(*lotes, QString::fromUtf8(consulta::LotesDoEnvio), {}))
        for (lotes->first(); !lotes->eof(); lotes->next())
            RzComboBox_Lote->addItem(cte::tela::campo(lotes, "NumeroDoLote"));
    // The statement sorts the batches in descending order, so index 0 is the highest number. With
    // no batch loaded, -1 leaves nothing selected.
    RzComboBox_Lote->setCurrentIndex(RzComboBox_Lote->count() ? 0 : -1);
    ComboBox_Enviadas->setCurrentText(QStringLiteral("TODOS"));
}

// Without the disconnect, a row change while the data sets are being destroyed could call the
// handler that writes to Memo_Xml.
TForm_EnvioFaturaEmail::~TForm_EnvioFaturaEmail()
{
    // the CT-e rows go with their master, after this screen's memo
    m_modeloDosCte->disconnect(this);
}

// The radio buttons are the only record of the mode. Sacado is the answer when none of the other
// four is checked, so a sixth mode would need its own test here.
ModoDoEnvio TForm_EnvioFaturaEmail::modo() const
{
    if (RadioButton_Lote->isChecked())
        return ModoDoEnvio::Lote;
    if (RadioButton_DataDeEmissao->isChecked())
        return ModoDoEnvio::DataDeEmissao;
    if (RadioButton_CnpjCpf->isChecked())
        return ModoDoEnvio::CnpjCpf;
    if (RadioButton_Fatura->isChecked())
        return ModoDoEnvio::Fatura;
    return ModoDoEnvio::Sacado;
}

// Puts the whole input area in the state the mode needs and discards what was typed, since a name
// or number left from another mode would make no sense in the new one.
void TForm_EnvioFaturaEmail::escolheModo(ModoDoEnvio m)
{
    // Indexed by the value of the mode, so this order must be the order of the values in
    // ModoDoEnvio.
    QRadioButton *const radios[] = {RadioButton_Sacado, RadioButton_Lote, RadioButton_DataDeEmissao, RadioButton_CnpjCpf, RadioButton_Fatura};
    radios[int(m)]->setChecked(true);
    // These are the two modes whose statement has no period condition, so the dates are greyed out
    // to show that they do not count.
    const bool semPeriodo = m == ModoDoEnvio::Lote || m == ModoDoEnvio::Fatura;
    Panel_Periodo->setEnabled(!semPeriodo);
    // The interval choices also go off for the emission date mode, though its date fields stay on.
    Label_Opcoes->setEnabled(!semPeriodo && m != ModoDoEnvio::DataDeEmissao);
    for (QRadioButton *r : intervalos)
        r->setEnabled(!semPeriodo && m != ModoDoEnvio::DataDeEmissao);
    RzComboBox_Lote->setVisible(m == ModoDoEnvio::Lote);
    RzMaskEdit_Dados->setVisible(m != ModoDoEnvio::Lote);
    RzMaskEdit_Dados->setEnabled(m != ModoDoEnvio::DataDeEmissao);
    // Goes back to a plain field before clearing it, and only then puts on the CNPJ mask. Without
    // the reset, the mask would remain after changing to a search by name.
    RzMaskEdit_Dados->setCnpjCpf(false);
    RzMaskEdit_Dados->setEditMask(QString());
    RzMaskEdit_Dados->clear();
    if (m == ModoDoEnvio::CnpjCpf) {
        RzMaskEdit_Dados->setEditMask(QString::fromLatin1(ui::masks::Cnpj));
        RzMaskEdit_Dados->setCnpjCpf(true);
    }
}

void TForm_EnvioFaturaEmail::Pesquisar()
{
    Memo_Arquivos->clear();
    Memo_Xml->clear();
    const ModoDoEnvio m = modo();
    // The batch comes from the list and the other modes read the edit field, matching the one that
    // escolheModo leaves visible.
    QString texto = m == ModoDoEnvio::Lote ? RzComboBox_Lote->currentText() : RzMaskEdit_Dados->value();
    // Only this mode insists on a value. The number is padded with zeros to match the stored form,
    // for example "1234" becomes "00001234"; text that is not a number ends the search with a
    // message.
    if (m == ModoDoEnvio::Fatura) {
        if (texto.trimmed().isEmpty()) {
            ui::showMessage(u8("Você precisa digitar um número de Documento para a pesquisa!"));
            return;
        }
        try {
            texto = shell::IncrementaComZeros(texto.trimmed(), 0, 8);
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(u8("Digite apenas número para este campo!"));
            return;
        }
    }
    const PesquisaDoEnvio p = pesquisaDoEnvio(m, texto, DateTimePicker_Inicial->date(), DateTimePicker_Final->date(), ComboBox_Enviadas->currentText());
    // Closed before the new statement is opened, so the rows and marks of the previous search are
    // gone even if the opening fails.
    ClientDataSet_Fatura->close();
    if (!shell::AbreConsulta(*ClientDataSet_Fatura, p.sql, p.params, QStringLiteral("Aguarde! Pesquisando Faturas")))
        return;
    // An empty result is closed as well, so the active() tests in alternaMarca and IniciarEnvio
    // treat it as no search at all.
    if (ClientDataSet_Fatura->isEmpty()) {
        Memo_Xml->clear();
        Memo_Arquivos->clear();
        ClientDataSet_Fatura->close();
        ui::showMessage(u8("Nenhum Registro foi encontrado para os dados informado!"));
        return;
    }
    // Needed after each opening: the statement fills Marcada with the invoice number, just to have
    // a text column of that name. Until this runs the column holds no real mark.
    cte::tela::desmarcaTudo(*ClientDataSet_Fatura);
}

// Changes the mark of the current row. A row without a billing e-mail can be marked only after the
// user gives an address and the server accepts it.
void TForm_EnvioFaturaEmail::alternaMarca()
{
    if (!ClientDataSet_Fatura->active() || ClientDataSet_Fatura->isEmpty())
        return;
    const bool marcada = cte::tela::campo(ClientDataSet_Fatura, "Marcada") == QLatin1String("SIM");
    // A marked row can be unmarked without questions, and a row with an address is marked at once.
    // What is left for the code below is an unmarked row with no address.
    if (marcada || !cte::tela::campo(ClientDataSet_Fatura, "Email").isEmpty()) {
        cte::tela::alternaMarca(*ClientDataSet_Fatura);
        return;
    }
    if (!ui::askYesNo(u8("Atenção...Você não pode marcar esta opção para esta fatura devido não\rter nenhum e-mail de recebiemto "
                         "configurado para este Sacado. \rDeseja enviar para um email que não esteja cadastrado?")))
        return;
    // pedeEmail, when set, replaces the dialog, so the step can run without a user. A cancelled
    // dialog gives an empty text, which ends the action with nothing changed.
    const QString endereco =
        (pedeEmail ? pedeEmail(u8("para qual email?"), u8("Informe o email de destino"))
                   : cte::tela::pedeTexto(u8("para qual email?"), u8("Informe o email de destino")).value_or(QString()))
            .trimmed();
    if (endereco.isEmpty())
        return;
    // The server is called before the row is touched. If it refuses, the message is shown and the
    // row remains unmarked and without an address.
    try {
        m_operacional->appServer().call(QStringLiteral("RegistraEmailDeFaturamento"),
                                        {cte::tela::campo(ClientDataSet_Fatura, "Cnpj"), endereco});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // Puts the new address in the row on screen, so faturaDaLinha can send to it without another
    // search. Only the current row is changed, even if the same payer has others in the list.
    ClientDataSet_Fatura->edit();
    ClientDataSet_Fatura->fieldByName(QStringLiteral("Email"))->setValue(endereco);
    ClientDataSet_Fatura->fieldByName(QStringLiteral("Marcada"))->setValue(QStringLiteral("SIM"));
    ClientDataSet_Fatura->post();
}

// Collects what the sender needs from the current duplicata and its nested CT-es. The caller must
// have placed the master on the right row, and the walk leaves the CT-e cursor at the end.
FaturaParaEnvio TForm_EnvioFaturaEmail::faturaDaLinha()
{
    const auto campo = [this](const char *nome) { return cte::tela::campo(ClientDataSet_Fatura, nome); };
    FaturaParaEnvio f;
    f.empresa = campo("Empresa");
    f.serieDaFatura = campo("SerieDaFatura");
    f.fatura = campo("Fatura");
    f.ordem = campo("Ordem");
    f.email = campo("Email");
    const data::Field *nosso = ClientDataSet_Fatura->findField(QStringLiteral("NossoNumero"));
    // There is one boleto per row because a row is one duplicata. The last value tells whether
    // NossoNumero is not null, which the text alone cannot show, as a null and an empty number
    // would look alike.
    f.boletos.append({f.ordem, campo("Carteira"), campo("NossoNumero"), nosso && !nosso->isNull()});
    data::ClientDataSet *ctes = ClientDataSet_FaturaCte;
    // active() is tested in the loop so that a detail that is not open gives an invoice without
    // CT-es.
    for (ctes->first(); ctes->active() && !ctes->eof(); ctes->next())
        f.ctes.append({cte::tela::campo(ctes, "FilialLancamento"), cte::tela::campo(ctes, "Controle"), cte::tela::campo(ctes, "Conhecimento"),
                       ctes->fieldByName(QStringLiteral("XML_CTe"))->asString(), cte::tela::campo(ctes, "VersaoManualCTe")});
    return f;
}

// Sends the marked rows in list order with one set of options, read from the screen once before
// the first is sent.
void TForm_EnvioFaturaEmail::IniciarEnvio()
{
    // The record numbers are gathered in a pass of their own, before any sending. The sending loop
    // then places the cursor itself and does not depend on where the previous send left it.
    QList<int> marcadas;
    if (ClientDataSet_Fatura->active())
        for (ClientDataSet_Fatura->first(); !ClientDataSet_Fatura->eof(); ClientDataSet_Fatura->next())
            if (cte::tela::campo(ClientDataSet_Fatura, "Marcada") == QLatin1String("SIM"))
                marcadas << ClientDataSet_Fatura->recNo();
    if (marcadas.isEmpty()) {
        ui::showMessage(u8("Não há Registro para ser Enviado..."));
        return;
    }
    EnvioDeFaturaPorEmail envio(m_operacional);
    // Called back while an invoice is being sent, and searches only the CT-es nested under the
    // current duplicata. That is why the loop below sets the record before calling envia. An
    // unknown Controle gives an empty path or text instead of the DACTE of another row.
    envio.pdfDoDacte = [this](const CteParaEnvio &c) {
        if (!ClientDataSet_FaturaCte->locate(QStringLiteral("Controle"), c.controle))
            return QString();
        return m_dacte->exportaPdf(*ClientDataSet_FaturaCte);
    };
    // Runs after the default callback is in place, so whoever sets this hook can replace it or
    // adjust the sender before the first send.
    if (preparaEnvio)
        preparaEnvio(envio);
    OpcoesDoEnvio opcoes;
    // Choosing invoice and boletos is not enough: the boleto is asked for only if temBoletoEmPdf
    // also says that it can be made.
    opcoes.boleto = RadioButton_FaturaEBoletos->isChecked() && temBoletoEmPdf();
    opcoes.xml = CheckBox_EnviarXml->isChecked();
    opcoes.pdf = CheckBox_EnviarPdf->isChecked();
    opcoes.emailExtra = Edit_EmailAlterantivo->text().trimmed();
    // setRecNo comes first because both faturaDaLinha and the DACTE callback read the current row.
    // Parou ends the run and leaves the later rows unsent; with another result the loop goes on to
    // the next row. The memo is replaced each time, so it shows the files of the latest invoice.
    for (int linha : marcadas) {
        ClientDataSet_Fatura->setRecNo(linha);
        const ResultadoDoEnvio r = envio.envia(faturaDaLinha(), opcoes);
        Memo_Arquivos->setPlainText(r.arquivos.join(u'\n'));
        if (r.situacao == ResultadoDoEnvio::Situacao::Parou)
            break;
    }
    // a run sends the marked duplicatas once: another run needs a new search
    ClientDataSet_Fatura->close();
    // Only the XML is cleared, because its row is gone. Memo_Arquivos keeps the file list of the
    // last invoice handled, so the user can still read it after the run.
    Memo_Xml->clear();
}

// Registers a factory that passes no arguments, so a screen opened by name uses the shared licence
// connection.
void registraTelaEnvioFaturaEmail()
{
    ui::registerScreen(QStringLiteral("TForm_EnvioFaturaEmail"), [] { return new TForm_EnvioFaturaEmail; });
}

} // namespace cv::billing

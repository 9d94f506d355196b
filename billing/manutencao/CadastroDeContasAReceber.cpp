/*
 * Enters receivables by hand and sends them to the finance server as one nested set: the invoice
 * holds its instalment and history lines, and the instalment holds its account entries. Novo opens
 * an empty set and ConsultaCliente starts the invoice for the chosen client. Leaving the value,
 * interest or fine field runs AoSairDoValor, which fills the nested levels and calls Confirmar;
 * that checks the whole and sends it through aplica. The methods share these data sets and branch
 * on their state, so the order of posts and cancels matters.
 */
#include "billing/manutencao/CadastroDeContasAReceber.h"

#include "billing/Consultas.h"
#include "billing/ImprimeFatura.h"
#include "billing/Instalacao.h"
#include "billing/Razao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

QString u8cr(const char *s) { return QString::fromUtf8(s); }
constexpr auto ContaEmBranco = "0000";

// Puts the label on grid row linha * 2 and the edit on the row below. The edit is created without
// a parent; adding it to the layout of a page gives it one. Read-only fields can be clicked but
// are passed over by Tab.
ui::DBEdit *campoDaConta(QGridLayout *g, int linha, int coluna, const char *rotulo, const char *nome, data::ClientDataSet *ds,
                         const char *campo, bool leitura = false)
{
    g->addWidget(new QLabel(u8cr(rotulo)), linha * 2, coluna);
    auto *e = new ui::DBEdit;
    e->setObjectName(QLatin1String(nome));
    e->setDataField(ds, QLatin1String(campo));
    e->setReadOnly(leitura);
    if (leitura)
        e->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(e, linha * 2 + 1, coluna);
    return e;
}

// The date counterpart of campoDaConta, with the same two-row placing; these fields can always be
// edited.
ui::DBDateEdit *dataDaConta(QGridLayout *g, int linha, int coluna, const char *rotulo, const char *nome, data::ClientDataSet *ds,
                            const char *campo)
{
    g->addWidget(new QLabel(u8cr(rotulo)), linha * 2, coluna);
    auto *e = new ui::DBDateEdit;
    e->setObjectName(QLatin1String(nome));
    e->setDataField(ds, QLatin1String(campo));
    g->addWidget(e, linha * 2 + 1, coluna);
    return e;
}

// Trimming makes a field of blanks count as empty, which the isEmpty tests in this screen rely on.
QString valorDe(data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString().trimmed(); }
double numeroDe(data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); }
void poe(data::ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }
// A detail row takes the invoice's key (the server puts its number there when it applies them).
void daFatura(data::ClientDataSet *ds, data::ClientDataSet *cr)
{
    for (const char *k : {"Empresa", "Fatura", "SerieDaFatura"})
        poe(ds, k, valorDe(cr, k));
}

} // namespace

// The order here matters: data sets first, then abreFaturaVazia, then the widgets. The instalment
// and history pointers are null until that call, and edits, grid and connections below are bound
// to them.
TForm_CadastroDeContasAReceber::TForm_CadastroDeContasAReceber(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca,
                                                               QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"))),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    setObjectName(QStringLiteral("Form_CadastroDeContasAReceber"));
    setWindowTitle(QStringLiteral("Cadastro de Contas a Receber"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The client search is held in a replaceable function, so a caller can supply another;
    // ConsultaCliente also accepts it being empty and then does nothing.
    consultaCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consultar Cliente")); };

    ClientDataSet_ContaReceber = registers::novoDataSet(this, "ClientDataSet_ContaReceber", m_faturamento,
                                                        QLatin1String(consultas::ProviderCR), QLatin1String(consultas::FaturaVazia));
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                   QStringLiteral("Select RazaoSocial, TipoDeEndereco, Endereco,Numero,Bairro,Cidade,Uf ,Cep "
                                                                  "From CLIENTE where Cnpj=:P0"));
    ClientDataSet_Portador = registers::novoDataSet(
        this, "ClientDataSet_Portador", m_faturamento, QStringLiteral("DataSetProvider_ContaBancaria"),
        QStringLiteral("Select Ct.CodigoDaConta, Ct.Empresa, Ct.Filial, Ct.Tipo, Ct.Descricao, Bl.Sequencia, Bl.Carteira From "
                       "(CONTABANCARIA Ct Left Outer Join CONTABANCARIABLOQUETO Bl on (Ct.CodigoDaconta=Bl.CodigoDaConta)) where "
                       "Ct.Tipo='CARTEIRA'"));
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                  QStringLiteral("Select Empresa,Filial,Sigla From FILIAL where Filial <> 'FR'"));
    // The null matters: abreFaturaVazia tests ClientDataSet_Duplicata to know whether the nested
    // sets still have to be picked up.
    ClientDataSet_Duplicata = ClientDataSet_ContaCorrente = ClientDataSet_Historico = nullptr;

    // the account and cost centre of hand-entered receivables
    const data::DataPacket cc = registers::consulta(
        m_faturamento,
        QStringLiteral("Select IdPlanoDeConta,IdCentroDeCusto from LancamentoAutomaticoContaECusto where Filial=:Filial and "
                       "TipoDeLancamento=:TipoDeLancamento"),
        {data::Param{QStringLiteral("Filial"), shell::Config().Filial.trimmed()},
         data::Param{QStringLiteral("TipoDeLancamento"), QStringLiteral("RECEBIMENTO DE FATURA MANUAL")}});
    // With no row for this branch, or a blank column, m_conta and m_custo keep the values they
    // already had. What is found is cut to four characters.
    if (!cc.rows.isEmpty()) {
        const QString c = cc.rows[0].value(0).toString().trimmed(), k = cc.rows[0].value(1).toString().trimmed();
        if (!c.isEmpty())
            m_conta = c.left(4);
        if (!k.isEmpty())
            m_custo = k.left(4);
    }

    // the nested levels exist once the empty invoice set is open
    abreFaturaVazia();

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_Novo = registers::novoBotao(this, "BitBtn_Novo", QStringLiteral("&Novo F5"));
    BitBtn_Confirmar = registers::novoBotao(this, "BitBtn_Confirmar", QStringLiteral("&Confirmar F6 "));
    BitBtn_Cancelar = registers::novoBotao(this, "BitBtn_Cancelar", QStringLiteral("C&ancelar F7"));
    BitBtn_Excluir = registers::novoBotao(this, "BitBtn_Excluir", QStringLiteral("&Excluir F8"));
    BitBtn_Excluir->setVisible(false);
    BitBtn_CopiaDeFatura = registers::novoBotao(this, "BitBtn_CopiaDeFatura", u8cr("Cópia de Fatura"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {BitBtn_Novo, BitBtn_Confirmar, BitBtn_Cancelar, BitBtn_Excluir, BitBtn_CopiaDeFatura})
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TabSheet_Cadastro = new QWidget;
    TabSheet_Cadastro->setObjectName(QStringLiteral("TabSheet_Cadastro"));
    PageControl->addTab(TabSheet_Cadastro, QStringLiteral("Cadastro"));
    raiz->addWidget(PageControl, 1);
    auto *v = new QVBoxLayout(TabSheet_Cadastro);
    auto *g = new QGridLayout;
    v->addLayout(g);
    DBEdit_Fatura = campoDaConta(g, 0, 0, "Fatura", "DBEdit_Fatura", ClientDataSet_ContaReceber, "Fatura", true);
    DBEdit_Serie = campoDaConta(g, 0, 1, "Série", "DBEdit_Serie", ClientDataSet_ContaReceber, "SerieDaFatura", true);
    DBEdit_Cnpj = campoDaConta(g, 0, 2, "Cliente", "DBEdit_Cnpj", ClientDataSet_ContaReceber, "Cnpj", true);
    BitBtn_ConsultaCliente = registers::novoBotao(TabSheet_Cadastro, "BitBtn_ConsultaCliente", QStringLiteral("..."),
                                                  QStringLiteral("Consultar Cliente"));
    g->addWidget(BitBtn_ConsultaCliente, 1, 3);
    auto *tipo = new QGroupBox(QStringLiteral("Tipo Fatura"));
    tipo->setObjectName(QStringLiteral("RadioGroup_TipoFatura"));
    auto *ht = new QHBoxLayout(tipo);
    RadioButton_FaturaManual = new QRadioButton(QStringLiteral("Fatura Manual"));
    RadioButton_FaturaManual->setObjectName(QStringLiteral("RadioButton_FaturaManual"));
    RadioButton_FaturaManual->setChecked(true);
    RadioButton_PreFatura = new QRadioButton(u8cr("Pré Fatura"));
    RadioButton_PreFatura->setObjectName(QStringLiteral("RadioButton_PreFatura"));
    ht->addWidget(RadioButton_FaturaManual);
    ht->addWidget(RadioButton_PreFatura);
    g->addWidget(tipo, 0, 4, 2, 2);
    Label_RazaoSocial = new QLabel;
    Label_RazaoSocial->setObjectName(QStringLiteral("Label_RazaoSocial"));
    Label_Endereco = new QLabel;
    Label_Endereco->setObjectName(QStringLiteral("Label_Endereco"));
    g->addWidget(Label_RazaoSocial, 2, 0, 1, 6);
    g->addWidget(Label_Endereco, 3, 0, 1, 6);
    // Logical row 2 takes grid rows 4 and 5, so the client's two labels end up on rows 6 and 7,
    // right below.
    DBDateEdit_Emissao = dataDaConta(g, 2, 0, "Emissão", "DBDateEdit_Emissao", ClientDataSet_ContaReceber, "Emissao");
    DBEdit_ValorDaFatura = campoDaConta(g, 2, 1, "Valor da Fatura", "DBEdit_ValorDaFatura", ClientDataSet_ContaReceber, "ValorDaFatura");
    DBDateEdit_Vencimento = dataDaConta(g, 2, 2, "Vencimento", "DBDateEdit_Vencimento", ClientDataSet_Duplicata, "Vencimento");
    DBEdit_TaxaDeJuros = campoDaConta(g, 2, 3, "Tx Juros %", "DBEdit_TaxaDeJuros", ClientDataSet_ContaReceber, "TaxaDeJurosAoDia");
    DBEdit_Multa = campoDaConta(g, 2, 4, "Multa %", "DBEdit_Multa", ClientDataSet_ContaReceber, "MultaPorAtraso");
    DBEdit_Ordem = campoDaConta(g, 2, 5, "Ordem", "DBEdit_Ordem", ClientDataSet_Duplicata, "Ordem", true);
    // the labels of the client move below the first row of edits
    g->addWidget(Label_RazaoSocial, 6, 0, 1, 6);
    g->addWidget(Label_Endereco, 7, 0, 1, 6);

    auto *portador = new QGroupBox(QStringLiteral("Portador"));
    auto *hp = new QHBoxLayout(portador);
    DBEdit_Portador = new ui::DBEdit;
    DBEdit_Portador->setObjectName(QStringLiteral("DBEdit_Portador"));
    DBEdit_Portador->setDataField(ClientDataSet_Duplicata, QStringLiteral("Portador"));
    DBEdit_Portador->setReadOnly(true);
    hp->addWidget(DBEdit_Portador);
    DBGrid_Portador = registers::novaGrade(portador, "DBGrid_Portador", ClientDataSet_Portador,
                                           {{QStringLiteral("CodigoDaConta"), QStringLiteral("Código"), 60, {}},
                                            {QStringLiteral("Carteira"), QStringLiteral("Carteira"), 60, {}},
                                            {QStringLiteral("Descricao"), u8cr("Descrição"), 260, {}}});
    DBGrid_Portador->setMaximumHeight(90);
    hp->addWidget(DBGrid_Portador, 1);
    DBNavigator_Portador = new ui::DataNavigator(ClientDataSet_Portador, ui::DataNavigator::Prior | ui::DataNavigator::Next, portador);
    DBNavigator_Portador->setObjectName(QStringLiteral("DBNavigator_Portador"));
    hp->addWidget(DBNavigator_Portador);
    v->addWidget(portador);

    auto *obs = new QGroupBox(u8cr("     Observação"));
    obs->setObjectName(QStringLiteral("GroupBox_Observacao"));
    auto *vo = new QVBoxLayout(obs);
    DBGrid_Historico = registers::novaGrade(obs, "DBGrid_Historico", ClientDataSet_Historico,
                                            {{QStringLiteral("Linha"), QStringLiteral("Linha"), 50, {}},
                                             {QStringLiteral("Observacao"), u8cr("Observação"), 600, {}}},
                                            registers::LinhaAtual::PeloClique, true);
    vo->addWidget(DBGrid_Historico, 1);
    auto *ho = new QHBoxLayout;
    BitBtn_NovaObs = registers::novoBotao(obs, "BitBtn_NovaObs", QStringLiteral("Nova OBS"));
    BitBtn_SalvarObs = registers::novoBotao(obs, "BitBtn_SalvarObs", QStringLiteral("Salvar OBS"));
    BitBtn_ApagarObs = registers::novoBotao(obs, "BitBtn_ApagarObs", QStringLiteral("Apagar OBS"));
    for (QPushButton *b : {BitBtn_NovaObs, BitBtn_SalvarObs, BitBtn_ApagarObs})
        ho->addWidget(b);
    ho->addStretch(1);
    vo->addLayout(ho);
    v->addWidget(obs, 1);

    connect(BitBtn_Novo, &QPushButton::clicked, this, [this] { Novo(); });
    connect(BitBtn_Confirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(BitBtn_Excluir, &QPushButton::clicked, this, [this] { Excluir(); });
    connect(BitBtn_CopiaDeFatura, &QPushButton::clicked, this, [this] { CopiaDeFatura(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn_ConsultaCliente, &QPushButton::clicked, this, [this] { ConsultaCliente(); });
    connect(BitBtn_NovaObs, &QPushButton::clicked, this, [this] { NovaObs(); });
    connect(BitBtn_SalvarObs, &QPushButton::clicked, this, [this] { SalvarObs(); });
    connect(BitBtn_ApagarObs, &QPushButton::clicked, this, [this] { ApagarObs(); });
    // Leaving any of these three fields goes as far as saving, since AoSairDoValor ends in
    // Confirmar. All three take part because the fine and the interest depend on the value as well
    // as on their rates.
    for (QWidget *w : {static_cast<QWidget *>(DBEdit_ValorDaFatura), static_cast<QWidget *>(DBEdit_TaxaDeJuros),
                       static_cast<QWidget *>(DBEdit_Multa)})
        ui::onFieldExit(w, [this, w] {
            // The typed text must reach the data set first, because AoSairDoValor reads the fields
            // and not the edits. If the text is refused, the chain stops here.
            if (auto *c = ui::DataControl::of(w); c && !c->commitOrReport())
                return;
            AoSairDoValor();
        });
    // The two radio buttons exclude each other, so this one signal covers a change in either
    // direction. Outside Insert the series is left as it is, since it is part of the invoice's
    // key.
    connect(RadioButton_FaturaManual, &QRadioButton::toggled, this, [this] {
        if (ClientDataSet_ContaReceber->state() == data::DataSetState::Insert)
            poe(ClientDataSet_ContaReceber, "SerieDaFatura", serieEscolhida());
    });
    // Moving through the carriers is the way to choose one: each move copies the current row into
    // the instalment being edited.
    connect(ClientDataSet_Portador, &data::ClientDataSet::scrolled, this, [this] { copiaPortador(); });
    // Both signals are needed: the buttons depend on whether a line is being edited and also on
    // which line is current.
    connect(ClientDataSet_Historico, &data::ClientDataSet::stateChanged, this, [this] { estadoDosBotoes(); });
    connect(ClientDataSet_Historico, &data::ClientDataSet::scrolled, this, [this] { estadoDosBotoes(); });
    estadoDosBotoes();
}

// Reopens the invoice set with the query it was created with, under a waiting notice. The notice
// is closed on the failing path too, before the exception goes on, so it does not stay on the
// screen.
void TForm_CadastroDeContasAReceber::abreFaturaVazia()
{
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Conta Receber"));
    ClientDataSet_ContaReceber->close();
    try {
        ClientDataSet_ContaReceber->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    // the number, series and company come from the screen's defaults and the server
    for (const char *k : {"Empresa", "Fatura", "SerieDaFatura"})
        ClientDataSet_ContaReceber->fieldByName(QLatin1String(k))->setRequired(false);
    // The nested levels are reached through data set fields: instalments and history hang from the
    // invoice, account entries from the instalment. ClientDataSet_ContaCorrente therefore holds
    // the entries of the current instalment.
    auto *dup = ClientDataSet_ContaReceber->fieldByName(QStringLiteral("SQLDataSet_CRDuplicata"))->nestedDataSet();
    // The pointers are taken on the first call alone. Later calls keep them because the widgets
    // and connections made in the constructor are bound to those objects, so the code relies on
    // the nested sets surviving a close and open.
    if (!ClientDataSet_Duplicata) {
        ClientDataSet_Duplicata = dup;
        ClientDataSet_ContaCorrente = dup->fieldByName(QStringLiteral("SQLDataSet_CRDuplicataCC"))->nestedDataSet();
        ClientDataSet_Historico = ClientDataSet_ContaReceber->fieldByName(QStringLiteral("SQLDataSet_CRHistorico"))->nestedDataSet();
    }
}

// Reading the server's date and opening the branches and carriers wait for the first show. Until
// then the carrier set is closed, which is why the code that uses it tests active().
void TForm_CadastroDeContasAReceber::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_mostrada)
        return;
    m_mostrada = true;
    m_hoje = registers::DataDoServidor(m_licenca);
    PageControl->setCurrentIndex(0);
    ClientDataSet_Filial->open();
    ClientDataSet_Portador->open();
}

// P for a pre-invoice or M for a manual one, then the branch, cut to three characters: branch "02"
// gives "P02" or "M02".
QString TForm_CadastroDeContasAReceber::serieEscolhida() const
{
    return ((RadioButton_PreFatura->isChecked() ? QStringLiteral("P") : QStringLiteral("M")) + shell::Config().Filial.trimmed()).left(3);
}

// After the reopening the set is not in Insert, so ConsultaCliente starts a new invoice as soon as
// a client is chosen. If none is chosen, the set stays open and empty.
void TForm_CadastroDeContasAReceber::Novo()
{
    abreFaturaVazia();
    ConsultaCliente();
}

// Serves both to start an invoice and to change the client of one being entered. An empty answer
// from the search changes nothing.
void TForm_CadastroDeContasAReceber::ConsultaCliente()
{
    const QString cnpj = consultaCliente ? consultaCliente().trimmed().left(20) : QString();
    if (cnpj.isEmpty())
        return;
    // In Insert the invoice under way is kept and gets the new Cnpj; in any other state a new
    // invoice is begun.
    if (ClientDataSet_ContaReceber->state() != data::DataSetState::Insert)
        novaFatura();
    poe(ClientDataSet_ContaReceber, "Cnpj", cnpj);
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setParam(QStringLiteral("P0"), cnpj);
    ClientDataSet_Cliente->open();
    if (!ClientDataSet_Cliente->isEmpty()) {
        Label_RazaoSocial->setText(valorDe(ClientDataSet_Cliente, "RazaoSocial"));
        // The parts form one line, such as "RUA Exemplo 10 - Centro - Santos/SP".
        Label_Endereco->setText(valorDe(ClientDataSet_Cliente, "TipoDeEndereco") + u' ' + valorDe(ClientDataSet_Cliente, "Endereco") + u' '
                                + valorDe(ClientDataSet_Cliente, "Numero") + QStringLiteral(" - ") + valorDe(ClientDataSet_Cliente, "Bairro")
                                + QStringLiteral(" - ") + valorDe(ClientDataSet_Cliente, "Cidade") + u'/' + valorDe(ClientDataSet_Cliente, "Uf"));
    }
    DBDateEdit_Vencimento->setFocus();
}

void TForm_CadastroDeContasAReceber::novaFatura()
{
    // The date is read again for each invoice, so a screen left open past midnight does not date
    // new ones with the previous day.
    m_hoje = registers::DataDoServidor(m_licenca);
    const shell::TConfig &c = shell::Config();
    // The append puts the set in Insert, the state that ConsultaCliente and the type buttons test.
    // The number set next is the clock in milliseconds modulo 100000000, hence eight digits at
    // most: 1700000012345 gives "12345".
    ClientDataSet_ContaReceber->append();
    // provisional: the server gives the invoice its number from the company's and series' counter
    poe(ClientDataSet_ContaReceber, "Fatura", QString::number(QDateTime::currentMSecsSinceEpoch() % 100000000).left(8));
    poe(ClientDataSet_ContaReceber, "SerieDaFatura", serieEscolhida());
    // The date fields take a date with time, so the day is stored as midnight.
    poe(ClientDataSet_ContaReceber, "Cadastro", QDateTime(m_hoje, QTime(0, 0)));
    poe(ClientDataSet_ContaReceber, "Emissao", QDateTime(m_hoje, QTime(0, 0)));
    poe(ClientDataSet_ContaReceber, "CondicaoDeFaturamento", QStringLiteral("001"));
    poe(ClientDataSet_ContaReceber, "SituacaoImpressao", QStringLiteral("AGUARDANDO IMPRESSAO"));
    // Depending on the installation, the receivable belongs to company "01" or to a company with
    // the same code as the branch. Confirmar refuses an invoice where this is left empty.
    poe(ClientDataSet_ContaReceber, "Empresa", instalacao::empresaUmNasContasAReceber(c) ? QStringLiteral("01") : c.Filial.trimmed());
    poe(ClientDataSet_ContaReceber, "Conta", m_conta);
    poe(ClientDataSet_ContaReceber, "Custo", m_custo);
}

// Runs on each move in the carrier list, so it must do nothing unless the instalment is being
// edited: otherwise browsing the list would touch an instalment already posted. The two fields are
// copied together because both describe the same carrier row.
void TForm_CadastroDeContasAReceber::copiaPortador()
{
    if (!ClientDataSet_Duplicata || !ClientDataSet_Duplicata->isEditing() || !ClientDataSet_Portador->active()
        || ClientDataSet_Portador->isEmpty())
        return;
    poe(ClientDataSet_Duplicata, "Portador", valorDe(ClientDataSet_Portador, "CodigoDaConta"));
    poe(ClientDataSet_Duplicata, "Bloqueto", valorDe(ClientDataSet_Portador, "Sequencia"));
}

// The fixed order of the original: the instalment follows the value, the fine and the daily
// interest are worked out (the server works them out again), the opening entry and the history
// line are added, and the invoice is sent.
bool TForm_CadastroDeContasAReceber::AoSairDoValor()
{
    data::ClientDataSet *cr = ClientDataSet_ContaReceber;
    // An invoice still being entered passes, even if the set counts no row yet. A closed set, or
    // an empty one with nothing being entered, has no value to work on.
    if (!cr->active() || (cr->isEmpty() && !cr->isEditing()))
        return false;
    const double valor = numeroDe(cr, "ValorDaFatura");
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(valor > 0)) {
        ui::showMessage(u8cr("Valor da Fatura inválido."));
        DBEdit_ValorDaFatura->setFocus();
        return false;
    }
    // Settles the invoice row before its nested rows are touched, so they are added under an
    // invoice already in place.
    cr->checkBrowseMode();
    data::ClientDataSet *dup = ClientDataSet_Duplicata;
    // The first pass creates the single instalment, "001/001", and later passes edit that same
    // row. Correcting the value from 500 to 600 therefore changes the instalment and does not add
    // a second one.
    if (dup->isEmpty()) {
        dup->append();
        daFatura(dup, cr);
        poe(dup, "Ordem", QStringLiteral("001/001"));
        poe(dup, "SituacaoDaDuplicata", QLatin1String(situacao::Aberta));
        poe(dup, "SituacaoImpressaoBloqueto", QStringLiteral("AGUARDANDO IMPRESSAO"));
        poe(dup, "Vencimento", QDateTime(m_hoje, QTime(0, 0)));
        // Takes the carrier that is current in the list at this moment. Without one, Portador is
        // left unset here and Confirmar asks for it.
        if (ClientDataSet_Portador->active() && !ClientDataSet_Portador->isEmpty()) {
            poe(dup, "Portador", valorDe(ClientDataSet_Portador, "CodigoDaConta"));
            poe(dup, "Bloqueto", valorDe(ClientDataSet_Portador, "Sequencia"));
        }
    } else if (!dup->isEditing())
        dup->edit();
    // Nothing has been received yet, so the balance starts equal to the full value.
    poe(dup, "ValorDaDuplicata", valor);
    poe(dup, "Saldo", valor);
    // The rate is a percentage of the invoice value: a fine of 2 on 500,00 comes to 10,00. The
    // daily interest below is worked out in the same way.
    if (numeroDe(cr, "MultaPorAtraso") > 0)
        poe(dup, "ValorDaMulta", percentual(numeroDe(cr, "MultaPorAtraso"), valor));
    if (numeroDe(cr, "TaxaDeJurosAoDia") > 0)
        poe(dup, "ValorJurosAoDia", percentual(numeroDe(cr, "TaxaDeJurosAoDia"), valor));
    dup->post();
    data::ClientDataSet *cc = ClientDataSet_ContaCorrente;
    // As with the instalment, the opening entry is created once and afterwards edited in place.
    if (cc->isEmpty()) {
        cc->append();
        daFatura(cc, cr);
        poe(cc, "Ordem", QStringLiteral("001/001"));
        poe(cc, "OrdemDeLancamento", QStringLiteral("001"));
        poe(cc, "CodigoDeLancamento", QLatin1String(lancamento::Abertura));
        poe(cc, "DataDoProcessamento", QDateTime(m_hoje, QTime(0, 0)));
        poe(cc, "DataDoLancamento", QDateTime(m_hoje, QTime(0, 0)));
    } else {
        // The entry to correct is the first row, so the set goes there before the edit.
        cc->first();
        cc->edit();
    }
    // The opening debit equals the invoice value and is written on both paths, so it follows a
    // corrected value.
    poe(cc, "Debito", valor);
    cc->post();
    data::ClientDataSet *h = ClientDataSet_Historico;
    // The isEmpty test keeps repeated exits from the value fields from adding this line again.
    // Pre-invoices do not get it.
    if (RadioButton_FaturaManual->isChecked() && h->isEmpty()) {
        h->append();
        daFatura(h, cr);
        poe(h, "Linha", QStringLiteral("001"));
        poe(h, "Observacao", QStringLiteral("DUPLICATA EMITIDA MANUALMENTE PELO USUARIO ") + shell::Config().Login.trimmed()
                                 + QStringLiteral(" (NAO POSSUI CONHECIMENTO RELACIONADO)"));
        h->post();
    }
    // Confirmar repeats the checks before sending, since F6 and its button reach it without
    // passing through here. After a save it opens a history line, and the focus goes to that grid.
    const bool gravou = Confirmar();
    DBGrid_Historico->setFocus();
    return gravou;
}

// Checks the invoice, posts every level and sends the set. Each refused check shows its message
// and returns with nothing sent by this call.
bool TForm_CadastroDeContasAReceber::Confirmar()
{
    data::ClientDataSet *cr = ClientDataSet_ContaReceber;
    if (!cr->active())
        return false;
    // Excluir removes rows locally, and this branch is what sends that removal. An empty set with
    // no pending change has nothing to send and gives false.
    if (cr->isEmpty() && !cr->isEditing())
        return cr->changeCount() > 0 && aplica();   // a deleted invoice
    // F6 leaves the focus where it is, so the text of the edit in use may not have reached its
    // field yet. It is committed here, before the checks below read the fields.
    if (auto *c = ui::DataControl::of(focusWidget()); c && !c->commitOrReport())
        return false;
    if (valorDe(cr, "Empresa").isEmpty()) {
        ui::showMessage(QStringLiteral("Informe a Filial"));
        return false;
    }
    // An empty instalment set gets the same message as a missing carrier. Past this point an
    // instalment exists, which the comparison of values below needs.
    if (ClientDataSet_Duplicata->isEmpty() || valorDe(ClientDataSet_Duplicata, "Portador").isEmpty()) {
        ui::showMessage(QStringLiteral("Deve ser informado um portador para este Título"));
        return false;
    }
    if (!(numeroDe(cr, "ValorDaFatura") > 0)) {
        ui::showMessage(QStringLiteral("Entre com o Valor da Fatura"));
        DBEdit_ValorDaFatura->setFocus();
        return false;
    }
    // The values are floating point, so they are compared to within half a cent: 100,00 against
    // 100,004 passes, 100,00 against 100,01 is refused.
    if (std::abs(numeroDe(ClientDataSet_Duplicata, "ValorDaDuplicata") - numeroDe(cr, "ValorDaFatura")) >= 0.005) {
        ui::showMessage(u8cr("Ocorreu inconcistência entre o Valor da Fatura e o Valor da Duplicataq"));
        return false;
    }
    // a history line left empty is not a line
    data::ClientDataSet *h = ClientDataSet_Historico;
    // NovaObs leaves an open line after each save. If it were not cancelled while blank, the next
    // Confirmar would post it as an empty remark.
    if (h->isEditing() && valorDe(h, "Observacao").isEmpty())
        h->cancel();
    // Innermost first: entries, then instalment, then history, and the invoice last, so each
    // nested row is settled while the row that owns it is still current.
    ClientDataSet_ContaCorrente->checkBrowseMode();
    ClientDataSet_Duplicata->checkBrowseMode();
    h->checkBrowseMode();
    cr->checkBrowseMode();
    const bool gravou = aplica();
    // a line waits for the user's text
    if (gravou && cr->recordCount() > 0)
        NovaObs();
    return gravou;
}

// The single way in which Confirmar sends to the server. Applying the outer set carries the nested
// levels with it, so they are not applied one by one. A RemoteError becomes a message and false;
// other exceptions go on to the caller.
bool TForm_CadastroDeContasAReceber::aplica()
{
    try {
        // The argument tolerates no errors and the result is their count, so just zero counts as
        // saved.
        return ClientDataSet_ContaReceber->applyUpdates(0) == 0;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

// Drops the nested edits first, from the inside out, and then what is pending in the invoice set.
// Nothing is sent to the server.
void TForm_CadastroDeContasAReceber::Cancelar()
{
    for (data::ClientDataSet *d : {ClientDataSet_Historico, ClientDataSet_ContaCorrente, ClientDataSet_Duplicata})
        d->cancel();
    registers::descartaPendentes(ClientDataSet_ContaReceber);
}

// Removes the invoice from the local set after a confirmation; the server learns of it when
// Confirmar finds the set empty with changes pending. A true result therefore means removed here,
// not yet deleted there.
bool TForm_CadastroDeContasAReceber::Excluir()
{
    data::ClientDataSet *cr = ClientDataSet_ContaReceber;
    if (!cr->active() || cr->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja excluir esta Conta ?")))
        return false;
    // the whole invoice goes: its history, entries and instalment with it
    for (data::ClientDataSet *d : {ClientDataSet_Historico, ClientDataSet_ContaCorrente}) {
        d->checkBrowseMode();
        // Deletes from the front until nothing is left, which avoids stepping through a set that
        // shrinks during the loop.
        while (!d->isEmpty()) {
            d->first();
            d->remove();
        }
    }
    // The entry set shows the entries of the current instalment, so the pass above emptied one
    // instalment's. This loop makes each instalment current in turn and clears its entries before
    // removing it.
    while (!ClientDataSet_Duplicata->isEmpty()) {
        ClientDataSet_Duplicata->first();
        while (!ClientDataSet_ContaCorrente->isEmpty()) {
            ClientDataSet_ContaCorrente->first();
            ClientDataSet_ContaCorrente->remove();
        }
        ClientDataSet_Duplicata->remove();
    }
    // The owner goes last, once no nested row is left under it.
    cr->remove();
    return true;
}

// Opens a history line and leaves it unposted for the clerk's text. While a line is being edited
// the call does nothing, so the call after each save cannot pile up blank lines.
void TForm_CadastroDeContasAReceber::NovaObs()
{
    data::ClientDataSet *h = ClientDataSet_Historico, *cr = ClientDataSet_ContaReceber;
    if (!cr->active() || h->isEditing())
        return;
    // Numbers from the highest line and not from the count, because deletions leave gaps: with 001
    // and 003 present the next is 004, where a count would give 003 again. An empty history gives
    // 001, and a text that is no number counts as 0.
    int ultima = 0;
    for (h->first(); !h->eof(); h->next())
        ultima = std::max(ultima, valorDe(h, "Linha").toInt());
    // Must follow the loop, which moves the current row; the values below go into the appended
    // line.
    h->append();
    daFatura(h, cr);
    poe(h, "Linha", shell::IncrementaComZeros(QString::number(ultima), 1, 3));
    estadoDosBotoes();
}

// A blank remark is cancelled and not stored, the same rule Confirmar applies to an open line.
void TForm_CadastroDeContasAReceber::SalvarObs()
{
    data::ClientDataSet *h = ClientDataSet_Historico;
    if (!h->isEditing())
        return;
    if (valorDe(h, "Observacao").isEmpty()) {
        h->cancel();
        return;
    }
    // Posting settles the line in the local set; the test below decides whether it also leaves for
    // the server now.
    h->post();
    // a line of a stored invoice goes to the server at once; a new invoice's with the invoice
    if (ClientDataSet_ContaReceber->state() == data::DataSetState::Browse && !ClientDataSet_ContaReceber->isEmpty())
        ClientDataSet_ContaReceber->applyUpdates(0);
}

// Just lines whose Sistema is "NAO" can be deleted; any other value, a blank included, returns
// without a message. estadoDosBotoes applies the same test to the button.
void TForm_CadastroDeContasAReceber::ApagarObs()
{
    data::ClientDataSet *h = ClientDataSet_Historico;
    if (h->isEmpty() || valorDe(h, "Sistema") != QLatin1String("NAO"))
        return;
    if (!ui::askYesNo(u8cr("Confirma a Exclusão desta linha de Observação?")))
        return;
    h->remove();
    // While the invoice is still being entered the removal stays local and goes with it when it is
    // confirmed.
    if (ClientDataSet_ContaReceber->state() == data::DataSetState::Browse)
        ClientDataSet_ContaReceber->applyUpdates(0);
}

// During an edit saving is the one action offered; otherwise a new line can be opened, and
// deletion depends on the current line. Called at the end of the constructor, on each move or
// change of state in the history, and by NovaObs.
void TForm_CadastroDeContasAReceber::estadoDosBotoes()
{
    data::ClientDataSet *h = ClientDataSet_Historico;
    const bool editando = h && h->isEditing();
    BitBtn_NovaObs->setEnabled(!editando);
    BitBtn_SalvarObs->setEnabled(editando);
    // The order of the tests matters: the null and empty checks come before Sistema is read from
    // the current row.
    BitBtn_ApagarObs->setEnabled(h && !editando && !h->isEmpty() && valorDe(h, "Sistema") == QLatin1String("NAO"));
}

// Printing needs a posted invoice, so a set in Insert, in edit or closed is turned away, and after
// that an empty one.
void TForm_CadastroDeContasAReceber::CopiaDeFatura()
{
    data::ClientDataSet *cr = ClientDataSet_ContaReceber;
    if (cr->state() != data::DataSetState::Browse) {
        ui::showMessage(u8cr("Você precisa Gravar a Fatura para poder Imprimir..."));
        return;
    }
    if (cr->isEmpty()) {
        ui::showMessage(u8cr("Náo há Faturas para ser Impressa..."));
        return;
    }
    // The printing gets the invoice's key and not its rows, so the key fields must hold the values
    // the invoice is stored under.
    ImprimeFatura(valorDe(cr, "Empresa"), valorDe(cr, "SerieDaFatura"), valorDe(cr, "Fatura"), QStringLiteral("0000"), true, false, false);
}

// The shared handler goes first and, when it returns true, has dealt with the key. The function
// keys repeat the captions of the buttons and call the same methods, and F8 reaches Excluir
// although its button is hidden. Other keys go on to QWidget.
void TForm_CadastroDeContasAReceber::keyPressEvent(QKeyEvent *e)
{
    if (registers::fechaOuCaptura(this, e, BitBtn_Fechar))
        return;
    switch (e->key()) {
    case Qt::Key_F5: Novo(); return;
    case Qt::Key_F6: Confirmar(); return;
    case Qt::Key_F7: Cancelar(); return;
    case Qt::Key_F8: Excluir(); return;
    default: QWidget::keyPressEvent(e);
    }
}

} // namespace cv::billing

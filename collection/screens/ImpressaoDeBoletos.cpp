/*
 * Builds the boleto window and runs its two jobs: printing the duplicatas of one account and
 * writing that account's remittance file. A search fills one of two lists from the chosen account
 * and mode, and printing or remittance then walks that list row by row, loading each duplicata's
 * client data before handing a document to the account's bank component. The current account row,
 * the component in m_componente and the client dataset are shared by these steps, so moving to
 * another account rebuilds the component and closes a filled list. Server calls hand out the
 * numbers and record what was printed or sent, and the recording comes after the paper or the file
 * exists. Errors in either job are thrown up to the button handlers, which show them and empty the
 * component's documents.
 */
#include "collection/screens/ImpressaoDeBoletos.h"
#include "platform/ui/DateEdit.h"
#include "collection/screens/ApoioDasTelas.h"

#include "collection/Consultas.h"
#include "collection/ConsultasDosBoletos.h"
#include "collection/PastaDoBanco.h"
#include "collection/componente/ContaCorrente.h"
#include "collection/engine/Rotinas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::collection::screens {

namespace {

using registers::t;

// The position of each text is its index in ComboBox_Selecionar, and the handlers compare that
// index with ModoDoBoleto. A mode added or moved here must be added or moved in the enum at the
// same place, or a choice would run another mode's search.
const char *const ModosDoBoleto[] = {"NÃO IMPRESSOS", "NÚMERO DE FATURA", "NÚMERO DE LOTE", "FATURAS PARA REMESSA"};
enum ModoDoBoleto { ModoNaoImpressos, ModoNumeroDeFatura, ModoNumeroDeLote, ModoFaturasParaRemessa };

using apoio::nomeado;

// A column the query did not bring reads as empty text instead of failing, so the same mapping
// code can serve queries with different columns. The text comes back untrimmed; callers that
// compare it or send it as a key trim it themselves.
QString campoDe(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asString() : QString();
}

// Keeps a null apart from a real value: a missing or null field gives an invalid QVariant, where
// campoDe or numeroDe would give an empty text or a number.
QVariant valorDoCampo(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f && !f->isNull() ? f->asVariant() : QVariant();
}

// A missing column counts as 0, so a caller cannot tell it from a stored zero.
double numeroDe(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asFloat() : 0;
}

// Drops the time of day. A missing or null field gives an invalid QDate, which callers can test
// with isValid().
QDate diaDe(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f && !f->isNull() ? f->asDateTime().date() : QDate();
}

// Joins number and check digit the way the component receives them: "1234 " with "5" gives
// "1234-5", while a blank digit gives "1234" with no dangling hyphen.
QString comDigitoDaConta(const QString &numero, const QString &digito)
{
    return numero.trimmed() + (digito.trimmed().isEmpty() ? QString() : u'-' + digito.trimmed());
}

// "Impressão de Boletos" halts a run with this text before the error's own.
void erroNaEmissao(const QString &m)
{
    ui::showMessage(QStringLiteral("Erro na Emissão do Boleto. Entre em contato com o suporte") + m);
}

} // namespace

// The order inside matters: widgets first, then datasets, then the grids that show them, then the
// signals, and last the first fill of the window. The handlers use all of these without testing
// the pointers, so none may run before its widgets and datasets exist.
TForm_ImpressaoDeBoletos::TForm_ImpressaoDeBoletos(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca,
                                                   QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_ImpressaoDeBoletos"));
    setWindowTitle(t("Impressão de Boletos"));
    // Closing the window deletes it, so an instance must be created with new and not be used after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    const shell::TConfig &cfg = shell::Config();
    auto *v = new QVBoxLayout(this);

    auto *topo = new QHBoxLayout;
    ComboBox_Selecionar = nomeado(new QComboBox(this), "ComboBox_Selecionar");
    // The items go in before currentIndexChanged is connected, so the index change caused by the
    // first item does not reach ComboBox_SelecionarChange while the datasets are still unset.
    for (const char *m : ModosDoBoleto)
        ComboBox_Selecionar->addItem(t(m));
    topo->addWidget(new QLabel(QStringLiteral("Selecionar"), this));
    topo->addWidget(ComboBox_Selecionar);
    auto *conta = nomeado(new QGroupBox(QStringLiteral("Selecionar Carteira"), this), "GroupBox_Conta");
    auto *hc = new QHBoxLayout(conta);
    DBNavigator_Prior = nomeado(new QToolButton(conta), "DBNavigator_Prior");
    DBNavigator_Prior->setText(QStringLiteral("<"));
    DBNavigator_Next = nomeado(new QToolButton(conta), "DBNavigator_Next");
    DBNavigator_Next->setText(QStringLiteral(">"));
    DBText_CodigoDaConta = nomeado(new QLabel(conta), "DBText_CodigoDaConta");
    DBText_Banco = nomeado(new QLabel(conta), "DBText_Banco");
    DBText_Carteira = nomeado(new QLabel(conta), "DBText_Carteira");
    DBText_Descricao = nomeado(new QLabel(conta), "DBText_Descricao");
    hc->addWidget(DBNavigator_Prior);
    for (QLabel *l : {DBText_CodigoDaConta, DBText_Banco, DBText_Carteira})
        hc->addWidget(l);
    hc->addWidget(DBText_Descricao, 1);
    hc->addWidget(DBNavigator_Next);
    topo->addWidget(conta, 1);
    v->addLayout(topo);

    auto *paineis = new QHBoxLayout;
    Panel_Fatura = nomeado(new QGroupBox(QStringLiteral("Fatura"), this), "Panel_Fatura");
    auto *hf = new QHBoxLayout(Panel_Fatura);
    const auto edit = [&](const char *nome, const char *rotulo, int largura) {
        hf->addWidget(new QLabel(t(rotulo), Panel_Fatura));
        auto *e = nomeado(new QLineEdit(Panel_Fatura), nome);
        e->setFixedWidth(largura);
        // textEdited fires for typing and not for setText, so the handler does not call itself.
        // setText would leave the cursor at the end, hence the saved position: typing "b" inside
        // "AC" gives "ABC" with the cursor still after the B.
        connect(e, &QLineEdit::textEdited, e, [e](const QString &s) {
            const int cursor = e->cursorPosition();
            e->setText(s.toUpper());
            e->setCursorPosition(cursor);
        });
        hf->addWidget(e);
        return e;
    };
    Edit_Empresa = edit("Edit_Empresa", "Empresa", 40);
    Edit_Serie = edit("Edit_Serie", "Série", 50);
    Edit_FaturaInicial = edit("Edit_FaturaInicial", "Fatura Inicial", 90);
    Edit_FaturaFinal = edit("Edit_FaturaFinal", "Final", 90);
    paineis->addWidget(Panel_Fatura);
    Panel_Emissao = nomeado(new QGroupBox(t("Emissão da Fatura"), this), "Panel_Emissao");
    auto *he = new QHBoxLayout(Panel_Emissao);
    DateTimePicker_EmissaoDuplicata = nomeado(new cv::ui::DateEdit(QDate::currentDate(), Panel_Emissao), "DateTimePicker_EmissaoDuplicata");
    DateTimePicker_EmissaoDuplicataFinal =
        nomeado(new cv::ui::DateEdit(QDate::currentDate(), Panel_Emissao), "DateTimePicker_EmissaoDuplicataFinal");
    for (QDateEdit *d : {DateTimePicker_EmissaoDuplicata, DateTimePicker_EmissaoDuplicataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        he->addWidget(d);
    }
    paineis->addWidget(Panel_Emissao);
    Panel_Lote = nomeado(new QGroupBox(QStringLiteral("Lote"), this), "Panel_Lote");
    auto *hl = new QHBoxLayout(Panel_Lote);
    DBComboBox_Lote = nomeado(new QComboBox(Panel_Lote), "DBComboBox_Lote");
    DBComboBox_Lote->setMinimumWidth(160);
    hl->addWidget(DBComboBox_Lote);
    paineis->addWidget(Panel_Lote);
    RadioGroup_Remessa = nomeado(new QGroupBox(QStringLiteral(" Opções"), this), "RadioGroup_Remessa");
    auto *hr = new QVBoxLayout(RadioGroup_Remessa);
    RadioButton_PorFatura = nomeado(new QRadioButton(QStringLiteral("Por Fatura Inicial e Final"), RadioGroup_Remessa), "RadioButton_PorFatura");
    RadioButton_PorEmissao = nomeado(new QRadioButton(t("Data de Emissão da Fatura"), RadioGroup_Remessa), "RadioButton_PorEmissao");
    RadioButton_PorFatura->setChecked(true);
    hr->addWidget(RadioButton_PorFatura);
    hr->addWidget(RadioButton_PorEmissao);
    paineis->addWidget(RadioGroup_Remessa);
    BitBtn_Pesquisar = nomeado(new QPushButton(QStringLiteral("&Pesquisar"), this), "BitBtn_Pesquisar");
    paineis->addWidget(BitBtn_Pesquisar);
    paineis->addStretch(1);
    v->addLayout(paineis);

    ClientDataSet_Conta = registers::novoDataSet(this, "ClientDataSet_Conta", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                 QLatin1String(consultas::ContasDoComponente));
    ClientDataSet_Lote = registers::novoDataSet(this, "ClientDataSet_Lote", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                QLatin1String(consultas::LotesDoComponente));
    // This dataset and ClientDataSet_Remessa get no SQL here, because their text depends on the
    // mode and is put together at each search.
    ClientDataSet_Fatura = registers::novoDataSet(this, "ClientDataSet_Fatura", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Remessa = registers::novoDataSet(this, "ClientDataSet_Remessa", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Dup = registers::novoDataSet(this, "ClientDataSet_Dup", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                               QLatin1String(consultas::DuplicataDoComponente));
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                   QLatin1String(consultas::ClienteDoComponente));
    ClientDataSet_Ctrc = registers::novoDataSet(this, "ClientDataSet_Ctrc", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                QLatin1String(consultas::ConhecimentosDoBloqueto));
    ClientDataSet_NFS = registers::novoDataSet(this, "ClientDataSet_NFS", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                               QLatin1String(consultas::NotasDoDemonstrativo));

    const QString moeda = QStringLiteral("#,##0.00"), dia = QStringLiteral("dd/mm/yyyy");
    DBGrid_Conhecimento = registers::novaGrade(this, "DBGrid_Conhecimento", ClientDataSet_Fatura,
                                               {{QStringLiteral("NumeroDoLote"), QStringLiteral("Lote"), 110, {}},
                                                {QStringLiteral("Empresa"), QStringLiteral("Emp"), 35, {}},
                                                {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 75, {}},
                                                {QStringLiteral("SerieDaFatura"), t("Série"), 40, {}},
                                                {QStringLiteral("Ordem"), QStringLiteral("Ordem"), 60, {}},
                                                {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 80, dia},
                                                {QStringLiteral("ValorDaDuplicata"), QStringLiteral("Valor"), 80, moeda},
                                                {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 80, moeda},
                                                {QStringLiteral("RazaoSocial"), t("Razão Social"), 220, {}},
                                                {QStringLiteral("NossoNumero"), t("Nosso Número"), 100, {}},
                                                {QStringLiteral("SituacaoImpressaoBloqueto"), t("Situação"), 150, {}}},
                                               registers::LinhaAtual::PelaSelecao);
    DBGrid_Remessa = registers::novaGrade(this, "DBGrid_Remessa", ClientDataSet_Remessa,
                                          {{QStringLiteral("Empresa"), QStringLiteral("Emp"), 35, {}},
                                           {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 75, {}},
                                           {QStringLiteral("SerieDaFatura"), t("Série"), 40, {}},
                                           {QStringLiteral("Ordem"), QStringLiteral("Ordem"), 60, {}},
                                           {QStringLiteral("Emissao"), t("Emissão"), 80, dia},
                                           {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 80, dia},
                                           {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 80, moeda},
                                           {QStringLiteral("NossoNumero"), t("Nosso Número"), 100, {}},
                                           {QStringLiteral("RazaoSocial"), t("Razão Social"), 220, {}}},
                                          registers::LinhaAtual::PelaSelecao);
    for (QTableView *g : {DBGrid_Conhecimento, DBGrid_Remessa}) {
        registers::ordenaPeloTitulo(g);
        // The grids receive the key presses themselves, so the Delete key that takes a row off the
        // list has to be caught by this window's eventFilter.
        g->installEventFilter(this);
        v->addWidget(g, 1);
    }
    DBGrid_Remessa->setVisible(false);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Total de Faturas"), this));
    RxCalcEdit_Total = nomeado(new QLineEdit(this), "RxCalcEdit_Total");
    RxCalcEdit_Total->setReadOnly(true);
    RxCalcEdit_Total->setMaximumWidth(60);
    rodape->addWidget(RxCalcEdit_Total);
    CheckBox_Visualizar = nomeado(new QCheckBox(QStringLiteral("Visualizar Boleto antes de Imprimir"), this), "CheckBox_Visualizar");
    rodape->addWidget(CheckBox_Visualizar);
    ProgressBar_Fatura = nomeado(new QProgressBar(this), "ProgressBar_Fatura");
    rodape->addWidget(ProgressBar_Fatura, 1);
    v->addLayout(rodape);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) {
        auto *b = nomeado(new QPushButton(texto, this), nome);
        barra->addWidget(b);
        return b;
    };
    dxBarButton_Imprimir = botao("dxBarButton_Imprimir", QStringLiteral("&Imprimir     "));
    dxBarButton_Configurar = botao("dxBarButton_Configurar", QStringLiteral(" &Configurar    "));
    dxBarButton_GeraArquivoRemessa = botao("dxBarButton_GeraArquivoRemessa", QStringLiteral("&Gerar Arquivo de Remessa"));
    dxBarButton_Ajuda = botao("dxBarButton_Ajuda", QStringLiteral("Ajuda"));
    dxBarButton_Fechar = botao("dxBarButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    v->addLayout(barra);

    // FormCreate: the company and series, the two dates and the batches
    Edit_Empresa->setText(cfg.Empresa);
    // The series proposed is the letter F followed by the branch: branch "01" gives "F01". The
    // user can overwrite it before searching.
    Edit_Serie->setText(QStringLiteral("F") + cfg.Filial);
    ClientDataSet_Lote->open();
    for (const data::Row &r : ClientDataSet_Lote->data().rows)
        DBComboBox_Lote->addItem(r.value(0).toString().trimmed());
    // With no batch the index is -1 and currentText() is empty, so a search by batch then sends an
    // empty NumeroDoLote.
    DBComboBox_Lote->setCurrentIndex(DBComboBox_Lote->count() > 0 ? 0 : -1);

    // Kept in a member so that geraRemessa asks for the path through a replaceable function. The
    // contract is that an empty string means the user gave up; whatever replaces it must keep
    // that.
    escolheArquivoDeRemessa = [this](const QString &proposto) {
        QFileDialog d(this, QStringLiteral("Salvar Arquivo Remessa em"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.selectFile(proposto);
        if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        return d.selectedFiles().first();
    };

    connect(ComboBox_Selecionar, &QComboBox::currentIndexChanged, this, [this] { ComboBox_SelecionarChange(); });
    // One connection is enough for both options: the two radio buttons share a parent and exclude
    // each other, so choosing either one toggles this one.
    connect(RadioButton_PorFatura, &QRadioButton::toggled, this, [this] { RadioGroup_RemessaClick(); });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { BitBtn_PesquisarClick(); });
    connect(dxBarButton_Imprimir, &QPushButton::clicked, this, [this] { dxBarButton_ImprimirClick(); });
    connect(dxBarButton_GeraArquivoRemessa, &QPushButton::clicked, this, [this] { dxBarButton_GeraArquivoRemessaClick(); });
    connect(dxBarButton_Configurar, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Moving the dataset does not by itself call ClientDataSet_ContaAfterScroll here, so each move
    // is followed by an explicit call. Any new code that changes the account row must do the same,
    // or labels, lists and component would stay with the previous account.
    connect(DBNavigator_Prior, &QToolButton::clicked, this, [this] {
        ClientDataSet_Conta->prior();
        ClientDataSet_ContaAfterScroll();
    });
    connect(DBNavigator_Next, &QToolButton::clicked, this, [this] {
        ClientDataSet_Conta->next();
        ClientDataSet_ContaAfterScroll();
    });
    apoio::ligaFaixaDeFaturas(this, Edit_Empresa, Edit_FaturaInicial, Edit_FaturaFinal);

    // FormShow: "NÃO IMPRESSOS", the accounts, the component of the first account's bank
    setMinimumWidth(sizeHint().width());
    ComboBox_SelecionarChange();
    // The accounts are opened after the mode is set, and the explicit call that follows fills the
    // labels and creates the first component, without which neither printing nor remittance would
    // run.
    ClientDataSet_Conta->open();
    ClientDataSet_ContaAfterScroll();
    resize(1040, 580);
}

// Defined here, where ContaCorrente is a complete type, because the smart pointer in m_componente
// needs the full type to delete its object.
TForm_ImpressaoDeBoletos::~TForm_ImpressaoDeBoletos() = default;

// Starts from a neutral state, with both lists closed, the filter panels hidden and the remittance
// button off, and then opens just what the mode needs. Closing the lists keeps rows found under
// one mode from being printed or sent under another. "NÃO IMPRESSOS" needs no filter and falls to
// the default case.
void TForm_ImpressaoDeBoletos::ComboBox_SelecionarChange()
{
    ClientDataSet_Fatura->close();
    ClientDataSet_Remessa->close();
    Panel_Fatura->setVisible(false);
    Panel_Lote->setVisible(false);
    Panel_Emissao->setVisible(false);
    RadioGroup_Remessa->setEnabled(false);
    dxBarButton_GeraArquivoRemessa->setEnabled(false);
    DBGrid_Conhecimento->setVisible(true);
    DBGrid_Remessa->setVisible(false);
    switch (ComboBox_Selecionar->currentIndex()) {
    case ModoNumeroDeLote:
        Panel_Lote->setVisible(true);
        break;
    case ModoNumeroDeFatura:
        Panel_Fatura->setVisible(true);
        break;
    case ModoFaturasParaRemessa:
        RadioGroup_Remessa->setEnabled(true);
        RadioGroup_RemessaClick();
        break;
    default:
        break;
    }
}

// Shows either the invoice range or the issue dates, the two ways to limit a remittance. It is
// called both by the radio button and by the mode change, and the test of the mode keeps it from
// opening a panel that another mode has hidden.
void TForm_ImpressaoDeBoletos::RadioGroup_RemessaClick()
{
    if (ComboBox_Selecionar->currentIndex() != ModoFaturasParaRemessa)
        return;
    Panel_Fatura->setVisible(RadioButton_PorFatura->isChecked());
    Panel_Emissao->setVisible(!RadioButton_PorFatura->isChecked());
}

void TForm_ImpressaoDeBoletos::ClientDataSet_ContaAfterScroll()
{
    DBText_CodigoDaConta->setText(campoDe(ClientDataSet_Conta, "CodigoDaConta").trimmed());
    DBText_Banco->setText(campoDe(ClientDataSet_Conta, "Banco").trimmed());
    DBText_Carteira->setText(campoDe(ClientDataSet_Conta, "Carteira").trimmed());
    DBText_Descricao->setText(campoDe(ClientDataSet_Conta, "Descricao").trimmed());
    // The rows on screen were found with the previous account as Portador. Keeping them would
    // print or send them with the new account's data, so a filled list is closed and the user has
    // to search again.
    if (ClientDataSet_Fatura->active() && !ClientDataSet_Fatura->isEmpty())
        ClientDataSet_Fatura->close();
    if (ClientDataSet_Remessa->active() && !ClientDataSet_Remessa->isEmpty())
        ClientDataSet_Remessa->close();
    dxBarButton_GeraArquivoRemessa->setEnabled(false);
    // the component belongs to the account's bank
    m_componente = ClientDataSet_Conta->isEmpty() ? nullptr
                                                  : std::make_unique<componente::ContaCorrente>(campoDe(ClientDataSet_Conta, "Banco"));
}

// Copies the current account row into the plain structure the component functions take. It reads
// the dataset at the moment of the call, so imprime and geraRemessa call it once and use the same
// copy for the whole run.
componente::ContaDoBoleto TForm_ImpressaoDeBoletos::contaAtual() const
{
    const data::ClientDataSet *c = ClientDataSet_Conta;
    componente::ContaDoBoleto k;
    k.banco = campoDe(c, "Banco").trimmed();
    k.agencia = comDigitoDaConta(campoDe(c, "Agencia"), campoDe(c, "DigitoDaAgencia"));
    k.contaCorrente = comDigitoDaConta(campoDe(c, "ContaCorrente"), campoDe(c, "DigitoDaContaCorrente"));
    k.codigoDoCedente = campoDe(c, "CodigoDoCedente");
    k.digitoDoCedente = campoDe(c, "DigitoDoCedente");
    k.carteira = campoDe(c, "Carteira");
    k.aceite = campoDe(c, "Aceite");
    k.descricaoEspecie = campoDe(c, "DescricaoEspecie");
    k.instrucao = campoDe(c, "Instrucao");
    // Passed as a variant so that a null complement stays different from an empty or zero one.
    k.complemento = valorDoCampo(c, "Complemento");
    k.instrucaoCodificada = campoDe(c, "InstrucaoCodificada");
    k.instrucaoLivre01 = campoDe(c, "InstrucaoLivre01");
    k.instrucaoLivre02 = campoDe(c, "InstrucaoLivre02");
    k.nomeCedente = campoDe(c, "RazaoSocialEmpresa").trimmed();
    k.cnpjCedente = campoDe(c, "CnpjFilial").trimmed();
    return k;
}

// Combines two sources: the duplicata's fields come from the row of the list given, the payer's
// name and address from whatever ClientDataSet_Cliente holds. The caller must therefore have
// opened that dataset for this same row's Cnpj, or the document would carry the previous client's
// address.
componente::DuplicataDoBoleto TForm_ImpressaoDeBoletos::duplicataDaLinha(const data::ClientDataSet *l) const
{
    componente::DuplicataDoBoleto d;
    d.empresa = campoDe(l, "Empresa");
    d.fatura = campoDe(l, "Fatura");
    d.serie = campoDe(l, "SerieDaFatura");
    d.ordem = campoDe(l, "Ordem");
    d.situacao = campoDe(l, "SituacaoImpressaoBloqueto");
    d.nossoNumero = campoDe(l, "NossoNumero").trimmed();
    d.emissao = diaDe(l, "Emissao");
    d.vencimento = diaDe(l, "Vencimento");
    d.saldo = numeroDe(l, "Saldo");
    d.jurosAoDia = numeroDe(l, "ValorJurosAoDia");
    d.cnpj = campoDe(l, "Cnpj");
    d.descricaoInstrucaoCodificada = campoDe(l, "DescricaoInstrucaoCodificada");
    d.instrucaoCodificada = campoDe(l, "InstrucaoCodificada");
    d.instrucaoLivre01 = campoDe(l, "InstrucaoLivre01");
    d.instrucaoLivre02 = campoDe(l, "InstrucaoLivre02");
    d.complementoInstrucaoCodificada = valorDoCampo(l, "ComplementoInstrucaoCodificada");
    const data::ClientDataSet *c = ClientDataSet_Cliente;
    // When the client was not found, the name and address fields keep their default values and the
    // document is still built.
    if (c->active() && !c->isEmpty()) {
        d.razaoSocial = campoDe(c, "RazaoSocial");
        d.tipoDeEndereco = campoDe(c, "CobTipoDeEndereco");
        d.endereco = campoDe(c, "CobEndereco");
        d.numero = campoDe(c, "CobNumero");
        d.bairro = campoDe(c, "CobBairro");
        d.cidade = campoDe(c, "CobCidade");
        d.uf = campoDe(c, "CobUf");
        d.cep = campoDe(c, "CobCep");
    }
    return d;
}

// Puts the SQL together from a common beginning, the filter of the mode and a common ending, and
// opens the list for the current account. In "FATURAS PARA REMESSA" a second query then fills
// ClientDataSet_Remessa, which replaces the first list on screen. An empty result ends the method
// early, before the server time is read or the progress bar is prepared.
void TForm_ImpressaoDeBoletos::BitBtn_PesquisarClick()
{
    const int modo = ComboBox_Selecionar->currentIndex();
    QString sql = QLatin1String(consultas::FaturasDoComponente);
    // Portador is in the common part of the SQL, so it is sent in all modes. The other parameters
    // are added along with the fragment that uses them; text and parameters have to be changed
    // together.
    data::Params ps{data::Param{QStringLiteral("Portador"), campoDe(ClientDataSet_Conta, "CodigoDaConta").trimmed()}};
    if (modo == ModoNumeroDeFatura) {
        sql += QLatin1String(consultas::FaturasPorNumero);
        ps << data::Param{QStringLiteral("Empresa"), Edit_Empresa->text().trimmed()}
           << data::Param{QStringLiteral("SerieDaFatura"), Edit_Serie->text().trimmed()}
           << data::Param{QStringLiteral("FaturaInicial"), Edit_FaturaInicial->text().trimmed()}
           << data::Param{QStringLiteral("FaturaFinal"), Edit_FaturaFinal->text().trimmed()};
    } else if (modo == ModoNaoImpressos) {
        sql += QLatin1String(consultas::FaturasNaoImpressas);
    } else if (modo == ModoNumeroDeLote) {
        sql += QLatin1String(consultas::FaturasDoLote);
        ps << data::Param{QStringLiteral("NumeroDoLote"), DBComboBox_Lote->currentText()};
    }
    // Appended last, after the filter of the mode, since the fragments form one statement in the
    // order they are joined.
    sql += QLatin1String(consultas::FaturasAtivas);
    DBGrid_Conhecimento->setVisible(true);
    DBGrid_Remessa->setVisible(false);
    ClientDataSet_Remessa->close();
    // The dataset is closed before its command text and parameters change, so the open that
    // follows runs the new query instead of leaving the old rows in place.
    ClientDataSet_Fatura->close();
    ClientDataSet_Fatura->setCommandText(sql);
    for (const data::Param &p : ps)
        ClientDataSet_Fatura->setParam(p.name, p.value);
    ClientDataSet_Fatura->open();
    RxCalcEdit_Total->setText(QString::number(ClientDataSet_Fatura->recordCount()));
    if (ClientDataSet_Fatura->isEmpty()) {
        ui::showMessage(QStringLiteral("Títulos não Encontrado"));
        return;
    }
    // Follows the list that will actually be worked on, so the progress bar gets its row count:
    // the remittance list in remittance mode, the invoice list otherwise.
    data::ClientDataSet *lista = ClientDataSet_Fatura;
    if (modo == ModoFaturasParaRemessa) {
        QString r = QLatin1String(consultas::RemessaDoComponente);
        ClientDataSet_Remessa->close();
        const bool porFatura = RadioButton_PorFatura->isChecked();
        r += QLatin1String(porFatura ? consultas::RemessaPorFaturas : consultas::RemessaPorEmissaoDaFatura);
        ClientDataSet_Remessa->setCommandText(r);
        ClientDataSet_Remessa->setParam(QStringLiteral("Portador"), campoDe(ClientDataSet_Conta, "CodigoDaConta").trimmed());
        ClientDataSet_Remessa->setParam(QStringLiteral("GeraRemessa"), QStringLiteral("SIM"));
        ClientDataSet_Remessa->setParam(QStringLiteral("SituacaoImpressaoBloqueto"), QStringLiteral("BLOQUETO IMPRESSO"));
        ClientDataSet_Remessa->setParam(QStringLiteral("SituacaoDaFatura"), QStringLiteral("ATIVA"));
        ClientDataSet_Remessa->setParam(QStringLiteral("ValorDaFatura"), 0);
        ClientDataSet_Remessa->setParam(QStringLiteral("SituacaoDaDuplicata"), QStringLiteral("ABERTA"));
        // The two SQL endings take different parameters, so just those of the chosen ending are
        // filled.
        if (porFatura) {
            ClientDataSet_Remessa->setParam(QStringLiteral("FaturaInicial"), Edit_FaturaInicial->text().trimmed());
            ClientDataSet_Remessa->setParam(QStringLiteral("FaturaFinal"), Edit_FaturaFinal->text().trimmed());
        } else {
            // The range runs from 00:00:00 of the first day to 23:59:59 of the last. With the same
            // day in both pickers it still covers that whole day, where two midnights would match
            // a single instant.
            ClientDataSet_Remessa->setParam(QStringLiteral("EmissaoInicial"), QDateTime(DateTimePicker_EmissaoDuplicata->date(), QTime(0, 0)));
            ClientDataSet_Remessa->setParam(QStringLiteral("EmissaoFinal"),
                                            QDateTime(DateTimePicker_EmissaoDuplicataFinal->date(), QTime(23, 59, 59)));
        }
        ClientDataSet_Remessa->open();
        DBGrid_Conhecimento->setVisible(false);
        DBGrid_Remessa->setVisible(true);
        RxCalcEdit_Total->setText(QString::number(ClientDataSet_Remessa->recordCount()));
        if (ClientDataSet_Remessa->isEmpty()) {
            ui::showMessage(QStringLiteral("Não há Duplicatas para geração de Remessa do Portador ")
                            + campoDe(ClientDataSet_Conta, "Descricao").trimmed());
            return;
        }
        // The button is enabled here and nowhere else, after rows were found; a change of mode or
        // account and a finished file turn it off again.
        dxBarButton_GeraArquivoRemessa->setEnabled(true);
        ClientDataSet_Remessa->first();
        // geraRemessa hands this to configuraComponente as the counter. It comes from the first
        // row, which is why the list is moved to its start first.
        m_contador = campoDe(ClientDataSet_Remessa, "NossoNumero").trimmed();
        lista = ClientDataSet_Remessa;
    }
    // The time comes from the server, so the name of the remittance file does not depend on the
    // workstation's clock. It is the time of the search, not of the later click that writes the
    // file.
    m_dataHora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    ProgressBar_Fatura->setRange(0, lista->recordCount());
    ProgressBar_Fatura->setValue(0);
}

// Returns the path of a bitmap kept in the installation folder and refreshed from the database at
// most once a day when the write succeeds. Code " 01 " leads to Logotipo01.bmp, while "1", "001"
// or "A1" give an empty path before the disk or the database is touched.
QString TForm_ImpressaoDeBoletos::arquivoDoLogotipo(const QString &empresa)
{
    // the company code names a file: two digits and nothing else
    static const QRegularExpression doisDigitos(QStringLiteral("^[0-9]{2}$"));
    const QString codigo = empresa.trimmed();
    if (!doisDigitos.match(codigo).hasMatch())
        return QString();
    const QString caminho = QDir(os::installFolder()).filePath(QStringLiteral("Logotipo") + codigo + QStringLiteral(".bmp"));
    // A file changed today is used as it is, so a run over many duplicatas of one company does not
    // fetch the image again for each page.
    const QFileInfo info(caminho);
    if (info.isFile() && info.lastModified().date() >= QDate::currentDate())
        return caminho;
    const QVariant logo = registers::consulta(m_faturamento, QLatin1String(consultas::LogoDoComponente),
                                              {data::Param{QStringLiteral("Empresa"), codigo}})
                              .rows.value(0)
                              .value(0);
    // With no image in the database an older file on disk still serves; the path is empty when
    // there is no such file either.
    if (logo.isNull() || logo.toByteArray().isEmpty())
        return info.isFile() ? caminho : QString();
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(logo.toByteArray());
    return caminho;
}

// Loads all that one printed duplicata needs, taking its key from the current row of
// ClientDataSet_Fatura: the duplicata itself, its client, and the conhecimentos and notas of its
// fatura. imprime calls it once per duplicata, not per page, and the lists it leaves in the
// members serve the continuation pages.
void TForm_ImpressaoDeBoletos::abreDuplicata()
{
    const auto abre = [](data::ClientDataSet *ds, const data::Params &ps) {
        ds->close();
        for (const data::Param &p : ps)
            ds->setParam(p.name, p.value);
        ds->open();
    };
    const QString empresa = campoDe(ClientDataSet_Fatura, "Empresa").trimmed(), serie = campoDe(ClientDataSet_Fatura, "SerieDaFatura").trimmed(),
                  fatura = campoDe(ClientDataSet_Fatura, "Fatura").trimmed();
    // The duplicata is read again by its full key instead of being trusted from the list, because
    // its situation may have changed since the search. Mind the positions: here P1 is the series
    // and P2 the fatura, while the query of the conhecimentos below takes them the other way
    // round.
    abre(ClientDataSet_Dup, {{QStringLiteral("P0"), empresa}, {QStringLiteral("P1"), serie}, {QStringLiteral("P2"), fatura},
                             {QStringLiteral("P3"), campoDe(ClientDataSet_Fatura, "Ordem").trimmed()}});
    // Checked before the client is opened, because the client's Cnpj comes from this row. The
    // throw ends the whole run, as imprime does not catch it.
    if (ClientDataSet_Dup->isEmpty())
        throw ErroDeCobranca(QString::fromUtf8("Duplicata %1 %2 não Localizada!").arg(fatura, campoDe(ClientDataSet_Fatura, "Ordem")));
    abre(ClientDataSet_Cliente, {{QStringLiteral("Cnpj"), campoDe(ClientDataSet_Dup, "Cnpj")}});
    abre(ClientDataSet_Ctrc, {{QStringLiteral("P0"), empresa}, {QStringLiteral("P1"), fatura}, {QStringLiteral("P2"), serie}});
    abre(ClientDataSet_NFS, {{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Fatura"), fatura}, {QStringLiteral("SerieDaFatura"), serie}});
    // The lists are emptied first, or the lines of the previous duplicata would be printed again
    // on this one's statement.
    m_conhecimentos.clear();
    for (ClientDataSet_Ctrc->first(); !ClientDataSet_Ctrc->eof(); ClientDataSet_Ctrc->next()) {
        const data::ClientDataSet *c = ClientDataSet_Ctrc;
        // The values are given by position, so their order has to follow the members of the list's
        // element type. QtdeNF goes as a variant to keep a null apart from zero.
        m_conhecimentos.append({campoDe(c, "Conhecimento"), campoDe(c, "SiglaOrigem"), campoDe(c, "SiglaDestino"),
                                campoDe(c, "RazaoSocialRemetente"), campoDe(c, "NotaFiscal"), campoDe(c, "CifFob"), numeroDe(c, "Volumes"),
                                numeroDe(c, "Peso"), numeroDe(c, "ValorDaNota"), numeroDe(c, "FreteTotal"), valorDoCampo(c, "QtdeNF")});
    }
    m_notas.clear();
    for (ClientDataSet_NFS->first(); !ClientDataSet_NFS->eof(); ClientDataSet_NFS->next()) {
        const data::ClientDataSet *n = ClientDataSet_NFS;
        const data::Field *cadastro = n->findField(QStringLiteral("DataCadastro"));
        // Uses the field's display text, so the date appears in the form the dataset shows it; a
        // missing column gives an empty text.
        m_notas.append({campoDe(n, "NotaFiscal"), campoDe(n, "SerieDaNotaFiscal"), cadastro ? cadastro->displayText() : QString(),
                        campoDe(n, "FilialOrigem"), numeroDe(n, "TotalDaNota")});
    }
    m_desconto = numeroDe(ClientDataSet_Dup, "Desconto");
    m_obsFatura = ClientDataSet_Cliente->isEmpty() ? QString() : campoDe(ClientDataSet_Cliente, "OBSFatura");
}

// Each pass of the loop prints one page. A duplicata whose statement does not fit stays on the
// same row with continua set, and the next pass adds a page without reloading it or taking another
// number. For three duplicatas where the second needs two pages, the loop runs four times but
// calls abreDuplicata three times. An exception leaves the loop at once: duplicatas already
// recorded stay recorded and the remaining ones are untouched.
void TForm_ImpressaoDeBoletos::imprime()
{
    const componente::ContaDoBoleto conta = contaAtual();
    const QString codigoDaConta = campoDe(ClientDataSet_Conta, "CodigoDaConta").trimmed();
    componente::ContaCorrente &c = *m_componente;
    ClientDataSet_Fatura->first();
    bool primeira = true, continua = false;
    qint64 contador = 0;
    // Position and totals live outside the loop because a continuation page goes on from them;
    // they are reset when a new duplicata starts.
    qsizetype posicao = 0;
    componente::TotaisDoDemonstrativo totais;
    while (!ClientDataSet_Fatura->eof()) {
        const QString logo = arquivoDoLogotipo(campoDe(ClientDataSet_Fatura, "Empresa"));
        if (!continua) {
            abreDuplicata();
            posicao = 0;
            totais = {};
            // a first print takes its number and moves the counter in one server step
            const bool primeiraImpressao = campoDe(ClientDataSet_Dup, "SituacaoImpressaoBloqueto").trimmed() == QLatin1String("AGUARDANDO IMPRESSAO");
            // Only a duplicata still awaiting its first print takes a new number. A reprint merely
            // reads the account's counter, so printing again does not use up numbers.
            m_contador = primeiraImpressao ? m_faturamento->appServer().call(QStringLiteral("ProximoNossoNumeroConta"), {codigoDaConta}).toString()
                                           : registers::consulta(m_faturamento, QLatin1String(consultas::ContadorDoComponente),
                                                                 {data::Param{QStringLiteral("CodigoDaConta"), codigoDaConta}})
                                                 .rows.value(0)
                                                 .value(0)
                                                 .toString()
                                                 .trimmed();
            bool ok = true;
            // For a first print an answer of "1043" becomes 1043, and an empty or non-numeric
            // answer clears ok and stops the run before anything is printed for this duplicata. A
            // reprint passes 0 without converting, so ok stays true, and its stored number travels
            // in d.nossoNumero.
            contador = primeiraImpressao ? m_contador.toLongLong(&ok) : 0;
            if (!ok)
                throw ErroDeCobranca(QString::fromUtf8("'%1' is not a valid integer value").arg(m_contador));
            // The component is configured once per run, and it has to wait for the first duplicata
            // because the counter is one of the arguments.
            if (primeira)
                componente::configuraComponente(c, conta, m_contador, logo, os::installFolder());
            primeira = false;
        }
        const componente::PaginaDoDemonstrativo pagina =
            componente::montaDemonstrativo(m_conhecimentos, m_notas, posicao, totais, m_desconto, m_obsFatura);
        componente::DuplicataDoBoleto d = duplicataDaLinha(ClientDataSet_Fatura);
        // These fields replace what the list brought with the values abreDuplicata has just read,
        // so the balance, interest and dates printed are current even if the list has been open
        // for a while.
        d.situacao = campoDe(ClientDataSet_Dup, "SituacaoImpressaoBloqueto");
        d.saldo = numeroDe(ClientDataSet_Dup, "Saldo");
        d.jurosAoDia = numeroDe(ClientDataSet_Dup, "ValorJurosAoDia");
        d.emissao = diaDe(ClientDataSet_Dup, "Emissao");
        d.vencimento = diaDe(ClientDataSet_Dup, "Vencimento");
        d.nossoNumero = campoDe(ClientDataSet_Fatura, "NossoNumero").trimmed();
        componente::adicionaDocumento(c, conta, d, contador, pagina.html, pagina.continua, QDate::currentDate());
        ProgressBar_Fatura->setValue(ProgressBar_Fatura->value() + 1);
        if (CheckBox_Visualizar->isChecked())
            c.ImprimeBoletos();
        else
            c.ImprimeBoletosSemPreview();
        continua = pagina.continua;
        // Recording and moving on wait for the last page. A print that throws on any page
        // therefore leaves the duplicata unrecorded, and it can be printed again.
        if (!continua) {
            // The situation was read before printing, so this is true for exactly those duplicatas
            // that took a new number above. A reprint is not recorded a second time.
            if (d.situacao.trimmed() == QLatin1String("AGUARDANDO IMPRESSAO")) {
                QList<QStringList> boletos;
                for (int i = 0; i < c.DocumentosCobranca.Count(); ++i) {
                    // The key carried by the document itself is split back into its parts, so the
                    // number saved is matched with the document it was printed on and not with the
                    // grid's current row. The fifth value makes pacoteDeDuplicatas add the
                    // NossoNumero column.
                    const componente::ChaveDaMinhaChave k = componente::chaveDaMinhaChave(c.DocumentosCobranca[i].MinhaChave);
                    boletos << QStringList{k.empresa, k.fatura, k.serie, k.ordem, c.DocumentosCobranca[i].NossoNumero.toString()};
                }
                m_faturamento->appServer().call(QStringLiteral("GravaBloquetoImpresso"),
                                                {codigoDaConta, QVariant::fromValue(pacoteDeDuplicatas(boletos))});
            }
            ClientDataSet_Fatura->next();
        }
        // Must come after the recording, which reads these documents, and before the next pass,
        // which would otherwise print this page again together with the new one.
        c.DocumentosCobranca.Clear();
    }
}

void TForm_ImpressaoDeBoletos::dxBarButton_ImprimirClick()
{
    if (!ClientDataSet_Fatura->active() || ClientDataSet_Fatura->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há registros para serem impressos."));
        return;
    }
    // The search in remittance mode fills ClientDataSet_Fatura as well, so the test above does not
    // stop this case and the mode has to be checked by itself.
    if (ComboBox_Selecionar->currentIndex() == ModoFaturasParaRemessa) {
        ui::showMessage(QStringLiteral("Não há impressão para arquivo de remessa."));
        return;
    }
    // imprime reports failure only by throwing, and the handlers here turn each kind of error into
    // one message. After either outcome the code below runs, so the window is ready for another
    // run.
    try {
        if (!m_componente)
            throw ErroDeCobranca(QString::fromUtf8("Componente de boletos não disponível."));
        imprime();
    } catch (const data::RemoteError &e) {
        erroNaEmissao(e.message());
    } catch (const ErroDeCobranca &e) {
        erroNaEmissao(e.mensagem());
    } catch (const std::exception &e) {
        erroNaEmissao(QString::fromUtf8(e.what()));
    }
    // the documents of a run that stopped are not carried into the next
    if (m_componente)
        m_componente->DocumentosCobranca.Clear();
    ProgressBar_Fatura->setValue(0);
}

// Writes the file first and records it on the server second; the sequence read at the start is
// just a reading, and the new value reaches the server with GravaRemessaEnviada. Giving up in the
// dialog therefore uses no number. The caller must have checked that the list has rows and that
// the component exists.
void TForm_ImpressaoDeBoletos::geraRemessa()
{
    const QString codigoDaConta = campoDe(ClientDataSet_Conta, "CodigoDaConta").trimmed();
    const data::DataPacket numeracao = registers::consulta(m_faturamento, QLatin1String(consultas::NumeracaoDaRemessaDoComponente),
                                                           {data::Param{QStringLiteral("CodigoDaConta"), codigoDaConta}});
    bool ok = true;
    const QString lido = numeracao.rows.isEmpty() ? QString() : numeracao.rows.first().value(0).toString().trimmed();
    // An account whose last number is blank starts from 0, so its first file gets 1. A missing row
    // or a text that is not a number is treated as an error and ends the method with nothing
    // written.
    const qint64 ultimo = lido.isEmpty() ? 0 : lido.toLongLong(&ok);
    if (numeracao.rows.isEmpty() || !ok) {
        ui::showMessage(QString::fromUtf8("Erro em seqüência de arquivo de remessa. Problema na tabela remessa banco"));
        return;
    }
    // A last number of 41 becomes "000042". With a search made at 14:07 the file name then ends in
    // 1407000042.TXT. Padding does not cut, so a longer number keeps all its digits.
    m_sequencia = QString::number(ultimo + 1).rightJustified(6, u'0');
    const QString nome = QStringLiteral("REMESSA") + m_dataHora.toString(QStringLiteral("yyyyMMddhhmm")) + m_sequencia + QStringLiteral(".TXT");
    // When no folder is found for the bank, the dialog starts in the installation folder.
    const QString pasta = pastaDoBanco(campoDe(ClientDataSet_Conta, "Banco"));
    const QString escolhido = escolheArquivoDeRemessa(QDir(pasta.isEmpty() ? os::installFolder() : pasta).filePath(nome));
    if (escolhido.isEmpty())
        return;
    // the folder of the dialog's choice; the name is always the system's
    const QString diretorio = QFileInfo(escolhido).absolutePath();
    componente::ContaCorrente &c = *m_componente;
    const componente::ContaDoBoleto conta = contaAtual();
    const componente::ConfiguracaoDaRemessa remessa{m_sequencia, diretorio, nome};
    componente::configuraComponente(c, conta, m_contador, arquivoDoLogotipo(campoDe(ClientDataSet_Conta, "Empresa")), os::installFolder(),
                                    &remessa);
    // every row of the list, whatever row the grid stands on
    QList<QStringList> duplicatas;
    // Deleted rows are no longer in the dataset, so what the user took off the list is left out of
    // the file. Documents and keys are gathered in the same pass, which keeps the file and the
    // rows marked on the server identical.
    for (ClientDataSet_Remessa->first(); !ClientDataSet_Remessa->eof(); ClientDataSet_Remessa->next()) {
        // The client has to be opened for this row before duplicataDaLinha, which takes the
        // payer's name and address from this dataset.
        ClientDataSet_Cliente->close();
        ClientDataSet_Cliente->setParam(QStringLiteral("Cnpj"), campoDe(ClientDataSet_Remessa, "Cnpj"));
        ClientDataSet_Cliente->open();
        componente::adicionaDocumentoRemessa(c, conta, duplicataDaLinha(ClientDataSet_Remessa));
        // Four values without a NossoNumero: these duplicatas already have their number, and the
        // package is built without that column.
        duplicatas << QStringList{campoDe(ClientDataSet_Remessa, "Empresa"), campoDe(ClientDataSet_Remessa, "Fatura"),
                                  campoDe(ClientDataSet_Remessa, "SerieDaFatura"), campoDe(ClientDataSet_Remessa, "Ordem")};
        ProgressBar_Fatura->setValue(ProgressBar_Fatura->value() + 1);
    }
    c.GravaArquivoRemessa();
    // The name is taken from the component after the writing, so the path to remove on failure and
    // the name sent to the server both refer to the file it reports.
    const QString escrito = QDir(diretorio).filePath(c.ArquivoRemessa.Arquivo);
    // Catches everything because the file must go whatever the error was; rethrowing lets the
    // button handler show the message and clear the documents.
    try {
        m_faturamento->appServer().call(QStringLiteral("GravaRemessaEnviada"), {codigoDaConta, m_sequencia, c.ArquivoRemessa.Arquivo,
                                                                             QVariant::fromValue(pacoteDeDuplicatas(duplicatas))});
    } catch (...) {
        // a file whose duplicatas were not marked must not reach the bank
        QFile::remove(escrito);
        throw;
    }
    c.DocumentosCobranca.Clear();
    ui::showMessage(QStringLiteral("Arquivo de Remessa gerado com sucesso!"));
    dxBarButton_GeraArquivoRemessa->setEnabled(false);
    // Closing the list, like disabling the button, makes the user search again before another
    // file, so the rows just sent cannot go out twice from the same list.
    ClientDataSet_Remessa->close();
    ProgressBar_Fatura->setValue(0);
}

void TForm_ImpressaoDeBoletos::dxBarButton_GeraArquivoRemessaClick()
{
    if (!ClientDataSet_Remessa->active() || ClientDataSet_Remessa->isEmpty() || !m_componente)
        return;
    try {
        geraRemessa();
        // On success geraRemessa has already cleaned up, or returned before adding any document.
        // The lines after the handlers serve failures: they drop the documents but leave the list
        // open and the button enabled, so the user can try again and the sequence is read anew.
        return;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    } catch (const ErroDeCobranca &e) {
        ui::showMessage(e.mensagem());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    m_componente->DocumentosCobranca.Clear();
    ProgressBar_Fatura->setValue(0);
}

// The removal acts on the dataset behind the grid that received the key, and since imprime and
// geraRemessa walk those datasets, a removed row is neither printed nor sent.
bool TForm_ImpressaoDeBoletos::eventFilter(QObject *o, QEvent *e)
{
    if ((o == DBGrid_Conhecimento || o == DBGrid_Remessa) && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        // the list shown loses the row on this workstation only
        data::ClientDataSet *lista = o == DBGrid_Remessa ? ClientDataSet_Remessa : ClientDataSet_Fatura;
        if (lista->active() && !lista->isEmpty() && ui::askYesNo(t("Confirma a exclusão desta Fatura da lista de Impressão?"))) {
            lista->remove();
            RxCalcEdit_Total->setText(QString::number(lista->recordCount()));
        }
        // The key counts as handled even when the list is empty or the user answers no, so the
        // grid does not react to Delete on its own.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TForm_ImpressaoDeBoletos::keyPressEvent(QKeyEvent *e)
{
    // A true result means the key was dealt with there; the rest goes on to QWidget.
    if (registers::fechaOuCaptura(this, e, dxBarButton_Fechar))
        return;
    QWidget::keyPressEvent(e);
}

// Turns rows of text into the table the server calls receive, with the columns found by position:
// Empresa, Fatura, SerieDaFatura, Ordem and, when present, NossoNumero. Both callers must fill
// their rows in that order. An empty list gives the first four columns and no rows.
data::DataPacket pacoteDeDuplicatas(const QList<QStringList> &linhas)
{
    data::DataPacket d;
    // The first row decides for the whole package: five values, as imprime sends, add the number
    // column, and four, as geraRemessa sends, leave it out. Rows of mixed length should not be put
    // together.
    const bool comNumero = !linhas.isEmpty() && linhas.first().size() > 4;
    for (const char *n : {"Empresa", "Fatura", "SerieDaFatura", "Ordem", "NossoNumero"}) {
        // Leaving the loop works as skipping because NossoNumero is the last name; a column added
        // after it would be lost too.
        if (!comNumero && QLatin1String(n) == QLatin1String("NossoNumero"))
            break;
        data::FieldDef f;
        f.name = QLatin1String(n);
        f.type = data::FieldType::String;
        d.fields.append(f);
    }
    for (const QStringList &l : linhas) {
        data::Row r;
        for (int i = 0; i < d.fields.size(); ++i)
            r.append(l.value(i));
        d.rows.append(r);
    }
    return d;
}

void registraTelaDeBoletos()
{
    // The function registered creates a new window on each call, with the default arguments for
    // brokers and parent. It suits WA_DeleteOnClose, since the window frees itself when closed.
    ui::registerScreen(QStringLiteral("TForm_ImpressaoDeBoletos"), [] { return new TForm_ImpressaoDeBoletos; });
}

} // namespace cv::collection::screens

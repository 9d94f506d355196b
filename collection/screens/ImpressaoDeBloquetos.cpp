/*
 * Lists the duplicatas of one bank account and prints their boletos, or passes the account and an
 * invoice range to the remittance window. The current row of ClientDataSet_Conta decides the rules
 * in force, and a change of account or of search kind closes the list, so Pesquisar has to run
 * again before printing. Imprimir walks the rows of ClientDataSet_Duplicatas through imprimeLinha,
 * or through imprimeDoCliente where the installation has its own form. The two Nosso Número edits
 * carry state from row to row: they feed the number of the current boleto and then receive the
 * next one. For pre-printed accounts m_numeroAceito, set by SaidaDoNossoNumero, must be true
 * before a run starts.
 */
#include "collection/screens/ImpressaoDeBloquetos.h"
#include "collection/screens/ApoioDasTelas.h"

#include "collection/Consultas.h"
#include "collection/Instalacao.h"
#include "collection/screens/BloquetoDoCliente.h"
#include "collection/PastaDoBanco.h"
#include "collection/printouts/ImprimeBloqueto.h"
#include "collection/screens/LayoutRemessaBanco.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::collection::screens {

namespace {

using data::Param;
using data::Params;
using registers::t;

// The texts fill ComboBox_Pesquisa in this order, and the enum below names the same positions.
// currentIndex() is compared with the enum directly, so a new entry needs the same place in both:
// index 2 is "POR NÚMERO DE LOTE" and PorLote.
const char *const Selecoes[] = {"NÃO IMPRESSOS", "POR NÚMERO DE FATURA", "POR NÚMERO DE LOTE", "FATURAS PARA REMESSA"};
enum Selecao { NaoImpressos, PorFatura, PorLote, ParaRemessa };

using apoio::nomeado;

} // namespace

// Builds the widgets, then the data sets, the starting values, the signals and last the opening
// state. Construction already needs the server, because the lots are queried and the accounts
// opened here.
TForm_ImpressaoDeBloquetos::TForm_ImpressaoDeBloquetos(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca,
                                                       QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_ImpressaoDeBloquetos"));
    setWindowTitle(t("Impressão de Bloquetos"));
    // Closing the screen also destroys it, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    const shell::TConfig &cfg = shell::Config();
    printouts::Form_Blq();   // the print holder the boletos use

    auto *v = new QVBoxLayout(this);
    // the account and its navigator
    auto *conta = new QHBoxLayout;
    SpeedButton_ContaAnterior = nomeado(new QToolButton(this), "SpeedButton_ContaAnterior");
    SpeedButton_ContaAnterior->setText(QStringLiteral("<"));
    SpeedButton_ContaProxima = nomeado(new QToolButton(this), "SpeedButton_ContaProxima");
    SpeedButton_ContaProxima->setText(QStringLiteral(">"));
    Label_Conta = nomeado(new QLabel(this), "Label_Conta");
    conta->addWidget(new QLabel(QStringLiteral("Conta:"), this));
    conta->addWidget(SpeedButton_ContaAnterior);
    conta->addWidget(Label_Conta, 1);
    conta->addWidget(SpeedButton_ContaProxima);
    v->addLayout(conta);

    auto *pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(QStringLiteral("Pesquisar Por"), this));
    ComboBox_Pesquisa = nomeado(new QComboBox(this), "ComboBox_Pesquisa");
    for (const char *s : Selecoes)
        ComboBox_Pesquisa->addItem(t(s));
    pesquisa->addWidget(ComboBox_Pesquisa);
    Panel_Lote = nomeado(new QGroupBox(QStringLiteral("Lote"), this), "Panel_Lote");
    auto *hl = new QHBoxLayout(Panel_Lote);
    ComboBox_Lote = nomeado(new QComboBox(Panel_Lote), "ComboBox_Lote");
    hl->addWidget(ComboBox_Lote);
    pesquisa->addWidget(BitBtn_Pesquisar = registers::novoBotao(this, "BitBtn_Pesquisar", QStringLiteral("Pesquisar")));
    pesquisa->addStretch(1);
    v->addLayout(pesquisa);
    auto *paineis = new QHBoxLayout;
    paineis->addWidget(Panel_Lote);
    Panel_Fatura = nomeado(new QGroupBox(QStringLiteral("Fatura"), this), "Panel_Fatura");
    auto *hf = new QHBoxLayout(Panel_Fatura);
    // Adds one label and edit pair to the invoice panel, so the order of the four calls below is
    // the order on screen. It uses hf and Panel_Fatura, which must exist before the first call.
    const auto edit = [&](const char *nome, const char *rotulo, int largura) {
        hf->addWidget(new QLabel(t(rotulo), Panel_Fatura));
        auto *e = nomeado(new QLineEdit(Panel_Fatura), nome);
        e->setFixedWidth(largura);
        hf->addWidget(e);
        return e;
    };
    Edit_Empresa = edit("Edit_Empresa", "Empresa", 40);
    Edit_Serie = edit("Edit_Serie", "Série", 50);
    Edit_FaturaInicial = edit("Edit_FaturaInicial", "Fatura Inicial", 90);
    Edit_FaturaFinal = edit("Edit_FaturaFinal", "Final", 90);
    paineis->addWidget(Panel_Fatura);
    Label_ValorRemessa = nomeado(new QLabel(QStringLiteral("Valor da Remessa R$"), this), "Label_ValorRemessa");
    Edit_ValorRemessa = nomeado(new QLineEdit(this), "Edit_ValorRemessa");
    Edit_ValorRemessa->setReadOnly(true);
    Edit_ValorRemessa->setFixedWidth(110);
    paineis->addWidget(Label_ValorRemessa);
    paineis->addWidget(Edit_ValorRemessa);
    paineis->addStretch(1);
    v->addLayout(paineis);

    auto *opcoes = new QHBoxLayout;
    GroupBox_NossoNumero = nomeado(new QGroupBox(t("Próximo Nosso Número"), this), "GroupBox_NossoNumero");
    auto *hn = new QHBoxLayout(GroupBox_NossoNumero);
    Edit_NossoNumero = nomeado(new QLineEdit(GroupBox_NossoNumero), "Edit_NossoNumero");
    Edit_NossoNumero->setMaxLength(8);
    Edit_DigitoNossoNumero = nomeado(new QLineEdit(GroupBox_NossoNumero), "Edit_DigitoNossoNumero");
    Edit_DigitoNossoNumero->setMaximumWidth(40);
    hn->addWidget(Edit_NossoNumero);
    hn->addWidget(Edit_DigitoNossoNumero);
    opcoes->addWidget(GroupBox_NossoNumero);
    RadioGroup_TipoDeBloqueto = nomeado(new QGroupBox(QStringLiteral(" Tipo de bloqueto "), this), "RadioGroup_TipoDeBloqueto");
    auto *ht = new QHBoxLayout(RadioGroup_TipoDeBloqueto);
    RadioButton_Padrao = nomeado(new QRadioButton(QStringLiteral("PADRAO"), RadioGroup_TipoDeBloqueto), "RadioButton_Padrao");
    RadioButton_Personalizado =
        nomeado(new QRadioButton(QStringLiteral("PERSONALIZADO"), RadioGroup_TipoDeBloqueto), "RadioButton_Personalizado");
    ht->addWidget(RadioButton_Padrao);
    ht->addWidget(RadioButton_Personalizado);
    // Only a starting choice: mudaConta, at the end of construction, sets the button from the
    // TipoDeBloqueto of the account.
    RadioButton_Padrao->setChecked(true);
    opcoes->addWidget(RadioGroup_TipoDeBloqueto);
    CheckBox_Visualizar = nomeado(new QCheckBox(QStringLiteral("Visualizar Boleto antes de Imprimir"), this), "CheckBox_Visualizar");
    opcoes->addWidget(CheckBox_Visualizar);
    CheckBox_SomenteMarcado = nomeado(new QCheckBox(QStringLiteral(" Imprimir Somente o Registro Marcado"), this), "CheckBox_SomenteMarcado");
    opcoes->addWidget(CheckBox_SomenteMarcado);
    opcoes->addStretch(1);
    v->addLayout(opcoes);

    ClientDataSet_Conta = registers::novoDataSet(this, "ClientDataSet_Conta", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                 QLatin1String(consultas::ContasDoBloqueto));
    // No SQL is given here, unlike the accounts above: Pesquisar puts the command together from
    // the search kind before it opens this set.
    ClientDataSet_Duplicatas = registers::novoDataSet(this, "ClientDataSet_Duplicatas", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    // Besides feeding the grid, Empresa, Fatura, SerieDaFatura, Ordem, NossoNumero and
    // SituacaoImpressaoBloqueto are read or written by name when a row prints. The list queries
    // must go on returning them even if a column is dropped here.
    DBGrid_Duplicatas = registers::novaGrade(this, "DBGrid_Duplicatas", ClientDataSet_Duplicatas,
                                             {{QStringLiteral("NumeroDoLote"), QStringLiteral("Lote"), 70, {}},
                                              {QStringLiteral("Empresa"), QStringLiteral("Emp"), 35, {}},
                                              {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 75, {}},
                                              {QStringLiteral("SerieDaFatura"), t("Série"), 40, {}},
                                              {QStringLiteral("Ordem"), QStringLiteral("Ordem"), 60, {}},
                                              {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 80, QStringLiteral("dd/mm/yyyy")},
                                              {QStringLiteral("ValorDaDuplicata"), QStringLiteral("Valor"), 80, QStringLiteral("#,##0.00")},
                                              {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 80, QStringLiteral("#,##0.00")},
                                              {QStringLiteral("RazaoSocial"), t("Razão Social"), 220, {}},
                                              {QStringLiteral("NossoNumero"), t("Nosso Número"), 100, {}},
                                              {QStringLiteral("SituacaoImpressaoBloqueto"), t("Situação"), 150, {}}},
                                             registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Duplicatas);
    // Lets eventFilter see the key presses of the grid before the grid does, which is how Delete
    // takes a row off the list.
    DBGrid_Duplicatas->installEventFilter(this);
    v->addWidget(DBGrid_Duplicatas, 1);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Total"), this));
    Edit_Total = nomeado(new QLineEdit(this), "Edit_Total");
    Edit_Total->setReadOnly(true);
    Edit_Total->setMaximumWidth(60);
    rodape->addWidget(Edit_Total);
    ProgressBar = nomeado(new QProgressBar(this), "ProgressBar");
    rodape->addWidget(ProgressBar, 1);
    BitBtn_Imprimir = registers::novoBotao(this, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_GerarRemessa = registers::novoBotao(this, "BitBtn_GerarRemessa", QStringLiteral("Gerar Remessa"));
    BitBtn_Configurar = registers::novoBotao(this, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("Fechar"));
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_GerarRemessa, BitBtn_Configurar, BitBtn_Ajuda, BitBtn_Fechar})
        rodape->addWidget(b);
    v->addLayout(rodape);

    Edit_Empresa->setText(cfg.Empresa);
    // The series proposed is a letter followed by the branch: with Filial "02" it is "M02" where
    // serieMNosBloquetos holds and "F02" elsewhere. The user can still type over it.
    Edit_Serie->setText((instalacao::serieMNosBloquetos(cfg) ? QStringLiteral("M") : QStringLiteral("F")) + cfg.Filial);
    // The lots are read once, when the screen is built, so a lot created later appears only in a
    // newly opened screen.
    for (const data::Row &r : registers::consulta(m_faturamento, QLatin1String(consultas::LotesDoBloqueto)).rows)
        ComboBox_Lote->addItem(r.value(0).toString().trimmed());

    // Connected after the combo was filled. Adding the first item moves the index from -1 to 0,
    // and an earlier connection would have run mudaPesquisa in the middle of construction.
    connect(ComboBox_Pesquisa, &QComboBox::currentIndexChanged, this, [this] { mudaPesquisa(); });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(BitBtn_GerarRemessa, &QPushButton::clicked, this, [this] { GerarRemessa(); });
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    // Releases the print holder requested at the start of construction and then closes. Escape is
    // sent through this same button, so it takes the same two steps.
    connect(BitBtn_Fechar, &QPushButton::clicked, this, [this] {
        printouts::LiberaForm_Blq();
        close();
    });
    // A single marked row needs no progress, so the bar is hidden while the box is checked.
    connect(CheckBox_SomenteMarcado, &QCheckBox::toggled, ProgressBar, [this](bool marcado) { ProgressBar->setVisible(!marcado); });
    // Both arrows move the account cursor first and call mudaConta after, since mudaConta reads
    // whatever row is current.
    connect(SpeedButton_ContaAnterior, &QToolButton::clicked, this, [this] {
        ClientDataSet_Conta->prior();
        mudaConta();
    });
    connect(SpeedButton_ContaProxima, &QToolButton::clicked, this, [this] {
        ClientDataSet_Conta->next();
        mudaConta();
    });
    apoio::ligaFaixaDeFaturas(this, Edit_Empresa, Edit_FaturaInicial, Edit_FaturaFinal);
    // editingFinished comes from Enter or from losing the focus, not from setText, so the number
    // that imprimeLinha writes into the edit does not start this check again.
    connect(Edit_NossoNumero, &QLineEdit::editingFinished, this, [this] { SaidaDoNossoNumero(); });

    // wide enough for the invoice panel, which opens hidden
    setMinimumWidth(sizeHint().width());
    // opening: "NÃO IMPRESSOS" without its panel change, the accounts open
    BitBtn_GerarRemessa->setEnabled(false);
    // The same visibility that mudaPesquisa gives for the first search kind. A panel added there
    // has to be hidden here as well, because that method does not run at opening.
    Label_ValorRemessa->setVisible(false);
    Edit_ValorRemessa->setVisible(false);
    Panel_Lote->setVisible(false);
    Panel_Fatura->setVisible(false);
    // Has to come before mudaConta, which takes the label, the visible groups and the boleto type
    // from the current account row.
    ClientDataSet_Conta->open();
    mudaConta();
    resize(1000, 560);
}

// Reads a field of the current account as text, or gives an empty string when there are no
// accounts, so the screen can open and be painted without one. The text comes untrimmed; callers
// trim where they compare or send it.
QString TForm_ImpressaoDeBloquetos::daConta(const char *campo) const
{
    if (ClientDataSet_Conta->isEmpty())
        return {};
    return ClientDataSet_Conta->fieldByName(QLatin1String(campo))->asString();
}

// Reads a field of the current list row. There is no guard for an empty list as in daConta:
// Imprimir makes sure the list is open and has rows before it calls the methods that use this.
QString TForm_ImpressaoDeBloquetos::daLinha(const char *campo) const
{
    return ClientDataSet_Duplicatas->fieldByName(QLatin1String(campo))->asString();
}

// Gathers what the numbering rules need to know about the account. It is built from the current
// row at each call, so it follows the account arrows with no copy to refresh. The values are
// positional and must keep the order of the fields of ContaDoNossoNumero.
ContaDoNossoNumero TForm_ImpressaoDeBloquetos::regraDaConta() const
{
    return {daConta("Banco").trimmed(), daConta("TipoImpressao").trimmed(), daConta("Agencia"), daConta("ContaCorrente"),
            daConta("Carteira")};
}

// Brings the screen in line with the current account row: label, visible groups, boleto type and
// an empty list.
void TForm_ImpressaoDeBloquetos::mudaConta()
{
    Label_Conta->setText(daConta("CodigoDaConta").trimmed() + QStringLiteral(" - ") + daConta("Descricao").trimmed()
                         + QStringLiteral("   Banco: ") + daConta("Banco").trimmed() + QStringLiteral("   Carteira: ")
                         + daConta("Carteira").trimmed());
    // Pre-printed accounts show the number group, while the others show the boleto type and the
    // preview box. Imprimir makes the same comparison to decide whether a typed number is
    // required, so the two must agree.
    const bool preImpresso = daConta("TipoImpressao").trimmed() == QLatin1String(PreImpresso);
    GroupBox_NossoNumero->setVisible(preImpresso);
    RadioGroup_TipoDeBloqueto->setVisible(!preImpresso);
    CheckBox_Visualizar->setVisible(!preImpresso);
    (daConta("TipoDeBloqueto").trimmed() == QLatin1String("PADRAO") ? RadioButton_Padrao : RadioButton_Personalizado)->setChecked(true);
    // The rows belong to the account that was current when they were searched. Left open, they
    // would be printed with the Carteira, Conta and Sequencia of the new one.
    ClientDataSet_Duplicatas->close();
}

// Starts from everything hidden and the remittance button disabled, then shows what the chosen
// kind needs, so nothing remains from the previous choice. The list is closed too, since its rows
// answered another search.
void TForm_ImpressaoDeBloquetos::mudaPesquisa()
{
    ClientDataSet_Duplicatas->close();
    BitBtn_GerarRemessa->setEnabled(false);
    Label_ValorRemessa->setVisible(false);
    Edit_ValorRemessa->setVisible(false);
    Panel_Lote->setVisible(false);
    Panel_Fatura->setVisible(false);
    switch (ComboBox_Pesquisa->currentIndex()) {
    case PorLote:
        Panel_Lote->setVisible(true);
        break;
    case PorFatura:
        Panel_Fatura->setVisible(true);
        break;
    // Uses the invoice range like PorFatura, and adds the total value and the remittance button,
    // which no other kind enables.
    case ParaRemessa:
        Panel_Fatura->setVisible(true);
        Label_ValorRemessa->setVisible(true);
        Edit_ValorRemessa->setVisible(true);
        BitBtn_GerarRemessa->setEnabled(true);
        break;
    default:
        break;
    }
}

// Joins the common list query with the filter of the chosen kind, opens it and refreshes the
// totals. The cursor ends on the first row, where a print run normally begins.
void TForm_ImpressaoDeBloquetos::Pesquisar()
{
    // Cleared before the query, so if opening fails the screen does not keep showing the total of
    // the previous search.
    Edit_ValorRemessa->setText(text::formatFloat(u"#,##0.00", 0));
    QString sql = QLatin1String(consultas::DuplicatasDoBloquetoLista);
    // Conta is needed by the common part of the query, so it goes in for each search kind; the
    // cases below add only the parameters of their own filter.
    Params params{Param{QStringLiteral("Conta"), daConta("CodigoDaConta").trimmed()}};
    // Shared by the two kinds that filter by invoice range. Building it costs nothing for the
    // others, which never add it to params.
    const Params faixa{Param{QStringLiteral("Empresa"), Edit_Empresa->text().trimmed()}, Param{QStringLiteral("Serie"), Edit_Serie->text().trimmed()},
                       Param{QStringLiteral("Inicial"), Edit_FaturaInicial->text().trimmed()},
                       Param{QStringLiteral("Final"), Edit_FaturaFinal->text().trimmed()}};
    switch (ComboBox_Pesquisa->currentIndex()) {
    case PorFatura:
        sql += QLatin1String(consultas::BloquetosPorFatura);
        params += faixa;
        break;
    case PorLote:
        sql += QLatin1String(consultas::BloquetosPorLote);
        params += Param{QStringLiteral("Lote"), ComboBox_Lote->currentText().trimmed()};
        break;
    case ParaRemessa:
        sql += QLatin1String(consultas::BloquetosParaRemessa);
        params += faixa;
        break;
    // Covers "NÃO IMPRESSOS", whose filter takes no parameter beyond the account.
    default:
        sql += QLatin1String(consultas::BloquetosNaoImpressos);
        break;
    }
    ClientDataSet_Duplicatas->close();
    ClientDataSet_Duplicatas->setCommandText(sql);
    for (const Param &p : params)
        ClientDataSet_Duplicatas->setParam(p.name, p.value);
    ClientDataSet_Duplicatas->open();
    if (ClientDataSet_Duplicatas->isEmpty())
        ui::showMessage(t("Títulos não Encontrados"));
    // Adds up the face value, ValorDaDuplicata, and not Saldo: a title of 100.00 with 40.00 still
    // open counts as 100.00. The loop goes over the data itself and leaves the cursor of the grid
    // alone.
    double total = 0;
    for (const data::Row &r : ClientDataSet_Duplicatas->data().rows)
        total += r.value(ClientDataSet_Duplicatas->fieldByName(QStringLiteral("ValorDaDuplicata"))->index()).toDouble();
    Edit_ValorRemessa->setText(text::formatFloat(u"#,##0.00", total));
    Edit_Total->setText(QString::number(ClientDataSet_Duplicatas->recordCount()));
    // One step per listed row; Imprimir advances the bar after each boleto that succeeds.
    ProgressBar->setRange(0, ClientDataSet_Duplicatas->recordCount());
    ProgressBar->setValue(0);
    ClientDataSet_Duplicatas->first();
}

// Checks the typed number and its digit against the rules of the account and writes both back in
// the form the check returns. The answer is also kept in m_numeroAceito, which Imprimir consults
// later.
bool TForm_ImpressaoDeBloquetos::SaidaDoNossoNumero()
{
    // Refused until proven otherwise, so the early return and the conversion error both leave the
    // flag false.
    m_numeroAceito = false;
    // An empty edit is no error at this point, because the user may only be passing through the
    // field. The digit goes with the number, and Imprimir asks for the number when it is really
    // needed.
    if (Edit_NossoNumero->text().isEmpty()) {
        Edit_DigitoNossoNumero->clear();
        return false;
    }
    try {
        const NumeroDigitado n = conferenciaDoNumeroDigitado(regraDaConta(), Edit_NossoNumero->text(), Edit_DigitoNossoNumero->text());
        Edit_NossoNumero->setText(n.numero);
        Edit_DigitoNossoNumero->setText(n.digito);
        m_numeroAceito = true;
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QStringLiteral("Nosso Numero esta Incorreto"));
        Edit_NossoNumero->setFocus();
    }
    return m_numeroAceito;
}

// One row: the number recorded before the print (the boleto prints it), the status only after
// the print happened. False when the row did not print; the message was shown.
bool TForm_ImpressaoDeBloquetos::imprimeLinha()
{
    // Copies the key of the row once, so that the number, the print and the status all refer to
    // the same duplicata.
    const struct { QString empresa, fatura, serie, ordem; } k{daLinha("Empresa"), daLinha("Fatura"), daLinha("SerieDaFatura"),
                                                               daLinha("Ordem")};
    try {
        const NossoNumeroDaDuplicata n = nossoNumeroDaDuplicata(
            regraDaConta(), {k.fatura, daLinha("SituacaoImpressaoBloqueto"), Edit_NossoNumero->text(), Edit_DigitoNossoNumero->text()});
        // An empty number means there is nothing to record for this row, and the print goes ahead
        // without the server call.
        if (!n.numero.isEmpty()) {
            m_faturamento->appServer().call(QStringLiteral("GravarNossoNumero"),
                                            {k.empresa, k.fatura, k.serie, k.ordem, daConta("CodigoDaConta").trimmed(),
                                             daConta("Sequencia").trimmed(), n.numero});
            // Repeats in the local row what the server has just recorded, so the grid shows the
            // number without a new search.
            ClientDataSet_Duplicatas->edit();
            ClientDataSet_Duplicatas->fieldByName(QStringLiteral("NossoNumero"))->setAsString(n.numero);
            ClientDataSet_Duplicatas->post();
        }
        const printouts::ResultadoDoBloqueto r = printouts::ImprimeBloqueto(
            k.empresa, k.serie, k.fatura, k.ordem, daConta("Carteira"), CheckBox_Visualizar->isChecked(),
            RadioButton_Padrao->isChecked() ? QStringLiteral("PADRAO") : QStringLiteral("PERSONALIZADO"), QStringLiteral("NAO"));
        // A boleto that was only previewed counts as done, just like a printed one, and goes on to
        // be marked below.
        if (r.situacao != printouts::ResultadoDoBloqueto::Situacao::Impresso
            && r.situacao != printouts::ResultadoDoBloqueto::Situacao::Visualizado) {
            // Silent when the print has already told the user. Otherwise the message of the result
            // comes first, then the cancellation text, then the general one.
            if (!r.mensagemMostrada)
                ui::showMessage(t("Bloqueto não Impresso, ")
                                + (r.mensagem.isEmpty() ? (r.situacao == printouts::ResultadoDoBloqueto::Situacao::Cancelado
                                                               ? QStringLiteral("impressão cancelada")
                                                               : t("o bloqueto não foi impresso"))
                                                        : r.mensagem));
            // A number recorded above stays with the row even though the print did not happen;
            // only the status is left unchanged.
            return false;
        }
        m_faturamento->appServer().call(QStringLiteral("MarcaBloquetoImpresso"), {k.empresa, k.fatura, k.serie, k.ordem});
        ClientDataSet_Duplicatas->edit();
        ClientDataSet_Duplicatas->fieldByName(QStringLiteral("SituacaoImpressaoBloqueto"))->setAsString(QLatin1String(BloquetoImpresso));
        ClientDataSet_Duplicatas->post();
        // The next number goes into the edits, which are the input of the following imprimeLinha.
        // When the rule gives none, the edits stay as they are.
        NumeroDigitado proximo;
        if (proximoNossoNumero(regraDaConta(), k.fatura, proximo)) {
            Edit_NossoNumero->setText(proximo.numero);
            Edit_DigitoNossoNumero->setText(proximo.digito);
        }
        return true;
    } catch (const data::RemoteError &e) {
        ui::showMessage(t("Bloqueto não Impresso, ") + e.message());
    } catch (const shell::ErroDeConversao &e) {
        ui::showMessage(t("Bloqueto não Impresso, ") + QString::fromUtf8(e.what()));
    } catch (const std::exception &e) {
        ui::showMessage(t("Bloqueto não Impresso, ") + QString::fromUtf8(e.what()));
    }
    return false;
}

// Prints the current row on the installation's own form, from a record fetched anew by account and
// duplicata key. False means that the record was not found or the form did not print, and either
// one ends the run in Imprimir.
bool TForm_ImpressaoDeBloquetos::imprimeDoCliente()
{
    auto *registro = registers::novoDataSet(this, "ClientDataSet_BloquetoDoCliente", m_faturamento,
                                            QStringLiteral("DataSetProvider_Geral"), QLatin1String(consultas::BloquetoDoCliente));
    registro->setParam(QStringLiteral("Conta"), daConta("CodigoDaConta").trimmed());
    registro->setParam(QStringLiteral("Empresa"), daLinha("Empresa").trimmed());
    registro->setParam(QStringLiteral("Serie"), daLinha("SerieDaFatura").trimmed());
    registro->setParam(QStringLiteral("Fatura"), daLinha("Fatura").trimmed());
    registro->setParam(QStringLiteral("Ordem"), daLinha("Ordem").trimmed());
    registro->open();
    const bool impresso = !registro->isEmpty() && imprimeBloquetoDoCliente(registro);
    // A new data set is made for each row, so it is released here instead of piling up until the
    // screen closes.
    registro->deleteLater();
    return impresso;
}

// Runs one of two loops, the own form or the normal boleto, and both stop at the first row that
// fails. In the normal loop a failure leaves the cursor on that row, so another click resumes
// there without repeating the boletos already done.
void TForm_ImpressaoDeBloquetos::Imprimir()
{
    // this installation prints its own form for the rows and records nothing
    if (instalacao::bloquetoProprioNaImpressao(shell::Config())) {
        if (!ClientDataSet_Duplicatas->active() || ClientDataSet_Duplicatas->isEmpty())
            return;
        // The whole list is printed from its first row; with the box checked the cursor stays on
        // the row the user marked.
        if (!CheckBox_SomenteMarcado->isChecked())
            ClientDataSet_Duplicatas->first();
        do {
            if (!imprimeDoCliente() || CheckBox_SomenteMarcado->isChecked())
                return;
            ClientDataSet_Duplicatas->next();
        } while (!ClientDataSet_Duplicatas->eof());
        return;
    }
    if (!ClientDataSet_Duplicatas->active() || ClientDataSet_Duplicatas->isEmpty()) {
        ui::showMessage(t("Não há Registros para serem Impressos"));
        return;
    }
    // Only pre-printed forms depend on the typed number. A blank one and a refused one get
    // different messages, and both return the user to the edit.
    if (daConta("TipoImpressao").trimmed() == QLatin1String(PreImpresso)) {
        if (Edit_NossoNumero->text().trimmed().isEmpty()) {
            ui::showMessage(t("Digite o Código do Proximo Nosso Numero a ser Impresso!"));
            Edit_NossoNumero->setFocus();
            return;
        }
        if (!m_numeroAceito) {
            ui::showMessage(t("Próximo Nosso Numero Digitado esta Incorreto!"));
            Edit_NossoNumero->setFocus();
            return;
        }
    }
    if (ComboBox_Pesquisa->currentIndex() == ParaRemessa) {
        ui::showMessage(t("Não há Impressão para Arquivo de Remessa!"));
        return;
    }
    const bool somenteMarcado = CheckBox_SomenteMarcado->isChecked();
    // Starts at the current row and leaves after the last one without moving past it. With three
    // rows from the first: row 1 prints, the bar shows 1, and so on until recNo 3 reaches
    // recordCount 3 and the loop breaks.
    while (true) {
        if (!imprimeLinha())
            return;
        ProgressBar->setValue(ProgressBar->value() + 1);
        if (somenteMarcado || ClientDataSet_Duplicatas->recNo() >= ClientDataSet_Duplicatas->recordCount())
            break;
        ClientDataSet_Duplicatas->next();
    }
    // After a complete run the list and the bar go back to the start. With a single marked row the
    // cursor stays where the user put it.
    if (!somenteMarcado) {
        ClientDataSet_Duplicatas->first();
        ProgressBar->setValue(0);
    }
}

// Checks that there are rows and that they came from the remittance selection, then prepares the
// layout window and starts it. The button is enabled only for that selection; the second check
// covers a call that does not come through the button.
void TForm_ImpressaoDeBloquetos::GerarRemessa()
{
    if (!ClientDataSet_Duplicatas->active() || ClientDataSet_Duplicatas->isEmpty()) {
        ui::showMessage(t("Não há Duplicatas para Geração de Remessa."));
        return;
    }
    if (ComboBox_Pesquisa->currentIndex() != ParaRemessa) {
        ui::showMessage(t("Para Gerar Remessa, selecione o item \"FATURAS PARA REMESSA\" na caixa de seleção."));
        ComboBox_Pesquisa->setFocus();
        return;
    }
    // The window is a child of this screen, so it cannot outlive it, and it uses the same two
    // brokers.
    auto *janela = new TForm_LayoutRemessaBanco(m_faturamento, m_licenca, this);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // The selection mode, the range and the account fields are set before GeraRemessaBanco, which
    // is the call that starts the work and must find them filled.
    janela->ModoSelecao = 3;
    janela->FaturaInicial = Edit_FaturaInicial->text();
    janela->FaturaFinal = Edit_FaturaFinal->text();
    janela->Portador = daConta("CodigoDaConta");
    janela->BancoPortador = daConta("Banco");
    janela->EmpresaConta = daConta("Empresa");
    janela->FilialConta = daConta("Filial");
    janela->TipoConta = daConta("Tipo");
    janela->NomePortador = daConta("Descricao");
    janela->GeraRemessaBanco(pastaDoBanco(daConta("Banco")));
}

// Takes Delete on the grid as a request to drop the current row from the list, after a
// confirmation. Other events go to the base class untouched.
bool TForm_ImpressaoDeBloquetos::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid_Duplicatas && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        if (ClientDataSet_Duplicatas->active() && !ClientDataSet_Duplicatas->isEmpty()
            && ui::askYesNo(t("Confirma a exclusão desta Fatura da lista de Impressão?"))) {
            // the list only: nothing goes back to the server
            ClientDataSet_Duplicatas->remove();
            // The count is written by Pesquisar and does not follow the data set by itself, so it
            // is refreshed after the removal.
            Edit_Total->setText(QString::number(ClientDataSet_Duplicatas->recordCount()));
        }
        // The key is consumed even when the list is empty or the user says no, so the grid never
        // acts on Delete itself.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Keys reach this method when the focused widget did not consume them. Ctrl+K is offered first,
// and what is not handled here goes on to QWidget.
void TForm_ImpressaoDeBloquetos::keyPressEvent(QKeyEvent *e)
{
    if (registers::capturaNoCtrlK(this, e))
        return;
    if (e->key() == Qt::Key_Escape) {
        // Clicks the button instead of calling close(), because the print holder is released in
        // the handler of that button.
        BitBtn_Fechar->click();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        BitBtn_Ajuda->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Registers the screen under its class name with a factory that makes a new one at each call. It
// passes no brokers, so the constructor works from its default arguments.
void registraTelasDeCobranca()
{
    ui::registerScreen(QStringLiteral("TForm_ImpressaoDeBloquetos"), [] { return new TForm_ImpressaoDeBloquetos; });
}

} // namespace cv::collection::screens

/*
 * Builds and drives the freight contract screen: one page searches stored contracts, the other
 * shows a single contract with its entries, observations and totals. A contract gets onto the
 * second page from the search result, through the trip it belongs to, or as a new row appended
 * locally. These paths share ClientDataSet_ContratoDeFrete, whose signals re-run the editing
 * rules, while the signals of the entries refresh the totals. The constructor resolves the
 * connections and then builds widgets, wiring and first queries in one fixed order, because later
 * steps use what earlier ones created. Flags in Variante and small hook methods with neutral
 * bodies adjust the behaviour. Closing the screen discards whatever is still pending in the
 * contract.
 */
#include "contracts/ContratoDeFrete.h"
#include "platform/ui/DateEdit.h"

#include "shell/PainelDePesquisa.h"

#include "contracts/Consultas.h"
#include "contracts/EntradasDoDataSet.h"
#include "contracts/Instalacao.h"
#include "contracts/LancamentosDoContrato.h"
#include "contracts/RegrasDaTelaDoContrato.h"
#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::contracts {

using data::ClientDataSet;

namespace {

// Literals with accents have to pass through here: QLatin1String would read each byte of a
// two-byte UTF-8 character as a character of its own, so "é" would come out as two.
QString utf(const char *s) { return QString::fromUtf8(s); }

// The bar wraps the button in an action of its own, and that action governs whether the button
// shows. To hide a button made here, hide its action, as monta() does, and not the widget.
QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const char *texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// Read-only applies to typing, not to the data set: the field keeps following the current row.
// FormularioMudou() later lifts the restriction from DBEdit_ValorKM and DBEdit_TotalKM for a new
// contract.
ui::DBEdit *campoSoDeLeitura(QWidget *pai, const char *nome, ClientDataSet *ds, const char *campo)
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataField(ds, QLatin1String(campo));
    e->setReadOnly(true);
    return e;
}

// One column of a grid in its own text colour.
class CorDaColuna : public QStyledItemDelegate {
public:
    CorDaColuna(QColor cor, QObject *parent) : QStyledItemDelegate(parent), m_cor(cor) {}

protected:
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override
    {
        // The base call has to come first, since it fills the option from the model and could
        // replace a colour set before it.
        QStyledItemDelegate::initStyleOption(opcao, indice);
        // Only the normal text role changes. Styles draw a selected row with the highlighted text
        // role, so the selection keeps its usual contrast.
        opcao->palette.setColor(QPalette::Text, m_cor);
    }

private:
    QColor m_cor;
};

} // namespace

TForm_ContratoDeFrete::TForm_ContratoDeFrete(ConexoesDoContrato conexoes, QWidget *parent)
    : TForm_ContratoDeFrete(conexoes, Variante{}, parent)
{
}

// The connections come first and monta() last, because monta() already runs queries over m_c and
// reads m_variante. The three lookups are stored as callable members, so the button handlers reach
// them by name and another function can take their place.
TForm_ContratoDeFrete::TForm_ContratoDeFrete(ConexoesDoContrato conexoes, Variante variante, QWidget *parent)
    : QWidget(parent), m_variante(variante)
{
    m_c.operacional = registers::conexao(conexoes.operacional, registers::Servidor::Operacional);
    m_c.cadastro = registers::conexao(conexoes.cadastro, registers::Servidor::OperacionalCadastro);
    m_c.licenca = registers::conexao(conexoes.licenca, registers::Servidor::Licenca);
    m_c.comercial = registers::conexao(conexoes.comercial, registers::Servidor::Comercial);
    setObjectName(QLatin1String(m_variante.objectName));
    // The object is deleted once a close is accepted, so nobody may keep using a pointer to the
    // screen after that, and it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(utf("Contrato de Transporte Rodoviário de Bens"));
    pesquisaVeiculo = [](QString &nome, QString &placa) { registers::PesquisaVeiculoPorMotorista(nome, placa); };
    pesquisaTipoDeLancamento = [this](QString &descricao, QString &codigo) {
        PesquisaTipoDeLancamentoFrete(descricao, codigo, m_c.operacional);
    };
    abrePedagio = [this](ContratoDoPedagio &contrato) {
        TForm_Manifesto_Viagem_Pedagios d(contrato, m_c.operacional, this);
        // The origin and destination button is pressed by code before the dialog is shown, so its
        // handler has already run when the user first sees the window. The result is true only if
        // the dialog was accepted.
        d.BitBtn_OrigemDestino->click();
        return d.mostra() == QDialog::Accepted;
    };
    monta();
}

TForm_ContratoDeFrete::~TForm_ContratoDeFrete() = default;

void TForm_ContratoDeFrete::monta()
{
    const shell::TConfig &cfg = shell::Config();
    // Without a third argument the data set goes to the operational connection.
    // ClientDataSet_Serie is the one that passes another, the register connection.
    auto geral = [this](const char *nome, const char *sql, remote::ConnectionBroker *c = nullptr) {
        return data::conjuntoNomeado(this, nome, c ? c : m_c.operacional, "DataSetProvider_Geral", sql);
    };
    // It has to exist before the two nested sets, which take it as their parent. It begins with
    // the ContratoVazio statement and gets another one when a stored contract is loaded.
    ClientDataSet_ContratoDeFrete = data::conjuntoNomeado(this, "ClientDataSet_ContratoDeFrete", m_c.operacional,
                                                          "DataSetProvider_ContratoDeFrete", consulta::ContratoVazio);
    ClientDataSet_ContaCorrente =
        data::conjuntoAninhado(ClientDataSet_ContratoDeFrete, "ClientDataSet_ContaCorrente", "SQLDataSet_ContratoDeFreteLcto");
    ClientDataSet_Observacao =
        data::conjuntoAninhado(ClientDataSet_ContratoDeFrete, "ClientDataSet_Observacao", "SQLDataSet_ContratoDeFreteObs");
    ClientDataSet_Viagem = geral("ClientDataSet_Viagem", consulta::ViagensDoContrato);
    ClientDataSet_FilialDestino = geral("ClientDataSet_FilialDestino", consulta::FiliaisMenosA);
    ClientDataSet_MotoristaProprietario = geral("ClientDataSet_MotoristaProprietario", consulta::NomesDoContrato);
    ClientDataSet_Serie = geral("ClientDataSet_Serie", consulta::SerieDoContrato, m_c.cadastro);
    ClientDataSet_Formulario = geral("ClientDataSet_Formulario", consulta::FormularioDoContrato);
    // It gets no statement here because the text depends on the search mode;
    // ModoDePesquisaChange(), Pesquisar() and the end of monta() set it.
    ClientDataSet_Localizar = geral("ClientDataSet_Localizar", nullptr);
    ClientDataSet_TabelaInss = geral("ClientDataSet_TabelaInss", consulta::TabelaInss);
    ClientDataSet_TabelaIrrf = geral("ClientDataSet_TabelaIrrf", consulta::TabelaIrrf);
    ClientDataSet_IrrfFaixa = geral("ClientDataSet_IrrfFaixa", consulta::TabelaIrrfFaixa);
    ClientDataSet_Inss = geral("ClientDataSet_Inss", consulta::FreteEInssDoMes);
    ClientDataSet_AcumuloMensalIrrf = geral("ClientDataSet_AcumuloMensalIrrf", consulta::IrrfDoMes);
    ClientDataSet_Dependente = geral("ClientDataSet_Dependente", consulta::DependentesDoProprietario);
    // a new observation line hangs on the contract and takes the next number after the last line
    ClientDataSet_Observacao->onNewRecord = [this](ClientDataSet &o) {
        const data::Field *linha = o.findField(QStringLiteral("Linha"));
        QString ultima;
        for (int i = 0; linha && i < o.recordCount(); ++i) {
            const QString l = o.valueAt(i, linha).toString().trimmed();
            // The comparison is numeric and blank lines are skipped, so the order of the rows does
            // not matter: with "001", "003" and "002", ultima ends as "003". With no numbered line
            // it stays empty and the increment starts from that.
            if (!l.isEmpty() && (ultima.isEmpty() || l.toInt() > ultima.toInt()))
                ultima = l;
        }
        // The line gets the contract's own key, so the contract must already have Filial and
        // Controle when an observation is added; novoContrato() sets both before it moves the
        // focus to that grid.
        o.fieldByName(QStringLiteral("Filial"))->setValue(campo("Filial"));
        o.fieldByName(QStringLiteral("Controle"))->setValue(campo("Controle"));
        o.fieldByName(QStringLiteral("Linha"))->setValue(shell::IncrementaComZeros(ultima, 1, 3));
    };
    // Description and debit/credit mark are looked up for each entry by its CodigoDoLancamento.
    // The mapping is spelled out because the names differ: the column DebitoCredito ends up in the
    // field DC.
    registers::camposPorLinha(ClientDataSet_ContaCorrente, m_c.operacional, QStringLiteral("CodigoDoLancamento"),
                              QStringLiteral("Select DebitoCredito, Descricao From CONTACORRENTEPARAFRETE where "
                                             "CodigoDoLancamento=:CodigoDoLancamento"),
                              {{QStringLiteral("Descricao"), 30}, {QStringLiteral("DC"), 1}},
                              [](ClientDataSet &d, const registers::ColunaLida &coluna) {
                                  d.fieldByName(QStringLiteral("Descricao"))->setValue(coluna(QStringLiteral("Descricao")));
                                  d.fieldByName(QStringLiteral("DC"))->setValue(coluna(QStringLiteral("DebitoCredito")));
                              });

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    raiz->addWidget(barra);
    BitBtn_Novo = botaoDaBarra(barra, "BitBtn_Novo", "&Novo F5");
    BitBtn_Confirmar = botaoDaBarra(barra, "BitBtn_Confirmar", "&Confirmar F6 ");
    BitBtn_Cancelar = botaoDaBarra(barra, "BitBtn_Cancelar", "&Cancelar F7 ");
    BitBtn_Deletar = botaoDaBarra(barra, "BitBtn_Deletar", "&Deletar  F8 ");
    BitBtn_Anterior = botaoDaBarra(barra, "BitBtn_Anterior", "F10");
    BitBtn_Proximo = botaoDaBarra(barra, "BitBtn_Proximo", "F11");
    BitBtn_Impressao = botaoDaBarra(barra, "BitBtn_Impressao", "Impressão");
    BitBtn_CancelaContrato = botaoDaBarra(barra, "BitBtn_CancelaContrato", "Cancela Contratro de Frete");
    BitBtn_Ajuda = botaoDaBarra(barra, "BitBtn_Ajuda", "Ajuda");
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", "&Fechar");
    // the navigator's delete button is there but never shown and does nothing
    for (QAction *a : barra->actions())
        if (barra->widgetForAction(a) == BitBtn_Deletar)
            a->setVisible(false);
    // Hiding the button does not remove the function: F5 calls Novo() directly, so a variant
    // without the button can still start a contract from the keyboard.
    if (!m_variante.novoVisivel)
        for (QAction *a : barra->actions())
            if (barra->widgetForAction(a) == BitBtn_Novo)
                a->setVisible(false);
    connect(BitBtn_Novo, &QToolButton::clicked, this, &TForm_ContratoDeFrete::Novo);
    connect(BitBtn_Confirmar, &QToolButton::clicked, this, &TForm_ContratoDeFrete::Confirmar);
    connect(BitBtn_Cancelar, &QToolButton::clicked, this, &TForm_ContratoDeFrete::CancelarEdicao);
    connect(BitBtn_Anterior, &QToolButton::clicked, this, &TForm_ContratoDeFrete::ViagemAnterior);
    connect(BitBtn_Proximo, &QToolButton::clicked, this, &TForm_ContratoDeFrete::ViagemSeguinte);
    connect(BitBtn_Impressao, &QToolButton::clicked, this, [this] { Impressao(); });
    connect(BitBtn_CancelaContrato, &QToolButton::clicked, this, [this] { CancelaContrato(); });
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);

    PageControl_ContratoDeFrete = new QTabWidget(this);
    PageControl_ContratoDeFrete->setObjectName(QStringLiteral("PageControl_ContratoDeFrete"));
    raiz->addWidget(PageControl_ContratoDeFrete);

    // --- "Consulta" ---
    auto *consultaPag = new QWidget;
    // The page order is a contract with the rest of the code: index 0 is the search and index 1
    // the maintenance page, and mostraPagina() and the currentChanged handler use these numbers.
    PageControl_ContratoDeFrete->addTab(consultaPag, QStringLiteral("Consulta"));
    auto *vc = new QVBoxLayout(consultaPag);
    auto *linha = new QHBoxLayout;
    vc->addLayout(linha);
    ComboBox_Filial = new QComboBox(consultaPag);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    // Being editable, the box can hold text that is not in its list. filialDaPesquisa() copes with
    // that because it looks at nothing but the first two characters.
    ComboBox_Filial->setEditable(true);
    ComboBox_Pesquisa = new QComboBox(consultaPag);
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    // The position in modosDePesquisa() is the mode number itself. ModoDePesquisaChange(),
    // Pesquisar() and the message for an empty result all index by it, so reordering that list
    // means changing them too.
    for (const ModoDePesquisa &m : modosDePesquisa())
        ComboBox_Pesquisa->addItem(m.nome);
    Edit_NumeroCFV = new QLineEdit(consultaPag);
    Edit_NumeroCFV->setObjectName(QStringLiteral("Edit_NumeroCFV"));
    MaskEdit_Placa = new ui::MaskEdit(consultaPag);
    MaskEdit_Placa->setObjectName(QStringLiteral("MaskEdit_Placa"));
    MaskEdit_Placa->setEditMask(QStringLiteral("AAL-9999;1;_"));
    SpeedButton_Placa = registers::novoBotao(consultaPag, "SpeedButton_Placa", QStringLiteral("..."));
    Edit_NumeroViagem = new QLineEdit(consultaPag);
    Edit_NumeroViagem->setObjectName(QStringLiteral("Edit_NumeroViagem"));
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate(), consultaPag);
    DateEdit_Inicial->setObjectName(QStringLiteral("DateEdit_Inicial"));
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate(), consultaPag);
    DateEdit_Final->setObjectName(QStringLiteral("DateEdit_Final"));
    BitBtn_Pesquisar = registers::novoBotao(consultaPag, "BitBtn_Pesquisar", QStringLiteral("Pesquisar"));
    CheckBox_ComAcento = new QCheckBox(QStringLiteral("Imp c/ Acento"), consultaPag);
    CheckBox_ComAcento->setObjectName(QStringLiteral("CheckBox_ComAcento"));
    // The element type is written out because the pointers belong to different widget classes,
    // from which no common type would be deduced. The order of the list is the order from left to
    // right.
    for (QWidget *w : std::initializer_list<QWidget *>{new QLabel(QStringLiteral("Filial"), consultaPag), ComboBox_Filial,
                                                      ComboBox_Pesquisa, Edit_NumeroCFV, MaskEdit_Placa, SpeedButton_Placa,
                                                      Edit_NumeroViagem, DateEdit_Inicial, DateEdit_Final, BitBtn_Pesquisar,
                                                      CheckBox_ComAcento})
        linha->addWidget(w);
    linha->addStretch();
    DBGrid_Localizar = registers::novaGrade(consultaPag, "DBGrid_Localizar", ClientDataSet_Localizar,
                                            {{QStringLiteral("Filial"), QStringLiteral("Orig"), 40, {}},
                                             {QStringLiteral("FilialDestino"), QStringLiteral("Dest"), 40, {}},
                                             {QStringLiteral("Contrato"), QStringLiteral("Contrato"), 110, {}},
                                             {QStringLiteral("Serie"), utf("Série"), 50, {}},
                                             {QStringLiteral("Emissao"), utf("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                             {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                             {QStringLiteral("Nome"), QStringLiteral("Motorista"), 220, {}},
                                             {QStringLiteral("Situacao"), utf("Situação"), 170, {}}},
                                            registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Localizar);
    // The filter lets eventFilter() turn Enter on a result row into loading that contract.
    DBGrid_Localizar->installEventFilter(this);
    vc->addWidget(DBGrid_Localizar);
    // The connection is made after the modes were added. The first addItem() moves the index from
    // -1 to 0, and with the signal already connected ModoDePesquisaChange() would run before the
    // widgets it shows and hides exist.
    connect(ComboBox_Pesquisa, &QComboBox::currentIndexChanged, this, &TForm_ContratoDeFrete::ModoDePesquisaChange);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ContratoDeFrete::Pesquisar);
    connect(SpeedButton_Placa, &QPushButton::clicked, this, [this] {
        QString nome, placa;
        pesquisaVeiculo(nome, placa);
        // An empty plate means nothing was picked, so whatever was typed before stays.
        if (!placa.isEmpty())
            MaskEdit_Placa->setValue(placa);
    });
    // Pads a number field when the user leaves it or presses Enter. The inner lambda copies e,
    // largura and avisa because it runs long after this helper's parameters are gone. When the
    // conversion fails, a field with avisa set receives the message as its text.
    auto padding = [this](QLineEdit *e, int largura, bool avisa) {
        connect(e, &QLineEdit::editingFinished, this, [e, largura, avisa] {
            bool ok = true;
            const QString t = numeroComZeros(e->text(), largura, &ok);
            if (ok)
                e->setText(t);
            else if (avisa)
                e->setText(utf(MsgSoNumeros));
        });
    };
    padding(Edit_NumeroCFV, 12, true);
    padding(Edit_NumeroViagem, 8, true);

    // --- "Manutenção" ---
    auto *manutencao = new QWidget;
    PageControl_ContratoDeFrete->addTab(manutencao, utf("Manutenção"));
    auto *vm = new QVBoxLayout(manutencao);
    auto *dados = new QGridLayout;
    vm->addLayout(dados);
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    DBEdit_Contrato = campoSoDeLeitura(manutencao, "DBEdit_Contrato", ct, "Contrato");
    DBEdit_Serie = campoSoDeLeitura(manutencao, "DBEdit_Serie", ct, "Serie");
    DBEdit_Emissao = campoSoDeLeitura(manutencao, "DBEdit_Emissao", ct, "Emissao");
    DBEdit_Placa = campoSoDeLeitura(manutencao, "DBEdit_Placa", ct, "Placa");
    DBEdit_Motorista = campoSoDeLeitura(manutencao, "DBEdit_Motorista", ct, "Motorista");
    DBEdit_Proprietario = campoSoDeLeitura(manutencao, "DBEdit_Proprietario", ct, "Proprietario");
    DBEdit_Situacao = campoSoDeLeitura(manutencao, "DBEdit_Situacao", ct, "Situacao");
    // Both names come from a separate data set and not from the contract, so each path that puts a
    // contract on screen has to call recarregaNomes() afterwards or the previous names would
    // remain.
    DBEdit_NomeMotorista = campoSoDeLeitura(manutencao, "DBEdit_NomeMotorista", ClientDataSet_MotoristaProprietario, "NomeMotorista");
    DBEdit_NomeProprietario =
        campoSoDeLeitura(manutencao, "DBEdit_NomeProprietario", ClientDataSet_MotoristaProprietario, "NomeProprietario");
    DBEdit_FilialViagem = campoSoDeLeitura(manutencao, "DBEdit_FilialViagem", ct, "FilialViagem");
    DBEdit_NumeroDaViagem = campoSoDeLeitura(manutencao, "DBEdit_NumeroDaViagem", ct, "NumeroDaViagem");
    DBEdit_CodigoDoFormulario = campoSoDeLeitura(manutencao, "DBEdit_CodigoDoFormulario", ClientDataSet_Formulario, "CodigoDoFormulario");
    DBEdit_ValorKM = campoSoDeLeitura(manutencao, "DBEdit_ValorKM", ct, "ValorKM");
    DBEdit_TotalKM = campoSoDeLeitura(manutencao, "DBEdit_TotalKM", ct, "TotalKM");
    DBEdit_ValorTotal = campoSoDeLeitura(manutencao, "DBEdit_ValorTotal", ct, "ValorTotal");
    DBLookupComboBox_FilialDestino = new ui::DBLookupComboBox(manutencao);
    DBLookupComboBox_FilialDestino->setObjectName(QStringLiteral("DBLookupComboBox_FilialDestino"));
    // The user sees and picks the Sigla, while the value written to FilialDestino is the matching
    // Filial. The list is rebuilt by AbreFiliaisDestino() whenever its source is reopened.
    DBLookupComboBox_FilialDestino->setListSource(ClientDataSet_FilialDestino, QStringLiteral("Filial"), QStringLiteral("Sigla"));
    DBLookupComboBox_FilialDestino->setDataField(ct, QStringLiteral("FilialDestino"));
    Navegador_FormularioAnterior = new QToolButton(manutencao);
    Navegador_FormularioAnterior->setObjectName(QStringLiteral("Navegador_FormularioAnterior"));
    Navegador_FormularioAnterior->setText(QStringLiteral("<"));
    Navegador_FormularioProximo = new QToolButton(manutencao);
    Navegador_FormularioProximo->setObjectName(QStringLiteral("Navegador_FormularioProximo"));
    Navegador_FormularioProximo->setText(QStringLiteral(">"));
    // No signal of the layout data set is connected to FormularioMudou(), so each arrow has to
    // call it after moving; otherwise the series and the KM fields would still reflect the former
    // layout.
    connect(Navegador_FormularioAnterior, &QToolButton::clicked, this, [this] {
        ClientDataSet_Formulario->prior();
        FormularioMudou();
    });
    connect(Navegador_FormularioProximo, &QToolButton::clicked, this, [this] {
        ClientDataSet_Formulario->next();
        FormularioMudou();
    });
    // The order of this list decides the position on the page, two pairs to a row, filled from
    // left to right.
    const QList<std::pair<const char *, QWidget *>> rotulados{
        {"Contrato", DBEdit_Contrato},        {"Série", DBEdit_Serie},
        {"Emissão", DBEdit_Emissao},          {"Situação", DBEdit_Situacao},
        {"Placa", DBEdit_Placa},              {"Motorista", DBEdit_Motorista},
        {"Nome do Motorista", DBEdit_NomeMotorista}, {"Proprietário", DBEdit_Proprietario},
        {"Nome do Proprietário", DBEdit_NomeProprietario}, {"Filial da Viagem", DBEdit_FilialViagem},
        {"Número da Viagem", DBEdit_NumeroDaViagem}, {"Lay-Out", DBEdit_CodigoDoFormulario},
        {"Filial Destino", DBLookupComboBox_FilialDestino}, {"Valor por KM", DBEdit_ValorKM},
        {"KM", DBEdit_TotalKM},               {"Valor Total", DBEdit_ValorTotal}};
    for (int i = 0; i < rotulados.size(); ++i) {
        auto *rotulo = new QLabel(utf(rotulados[i].first), manutencao);
        // The buddy link is more than a keyboard aid: FormularioMudou() uses it to find the label
        // that has to vanish together with a hidden field.
        rotulo->setBuddy(rotulados[i].second);
        // Index 5, Motorista, gives row 5 / 2 = 2, with the label in column 2 and the field in
        // column 3; index 4 takes columns 0 and 1 of the same row.
        dados->addWidget(rotulo, i / 2, (i % 2) * 2);
        dados->addWidget(rotulados[i].second, i / 2, (i % 2) * 2 + 1);
    }
    auto *nav = new QHBoxLayout;
    nav->addWidget(Navegador_FormularioAnterior);
    nav->addWidget(Navegador_FormularioProximo);
    // The division rounds up to the first free row: 16 pairs fill rows 0 to 7 and (16 + 1) / 2
    // gives 8. An odd count works as well, since 15 pairs also fill rows 0 to 7 and 16 / 2 is 8.
    dados->addLayout(nav, int(rotulados.size() + 1) / 2, 1);

    auto *meio = new QHBoxLayout;
    vm->addLayout(meio);
    auto *esquerda = new QVBoxLayout;
    meio->addLayout(esquerda, 3);
    DBGrid_ContaCorrente = registers::novaGrade(manutencao, "DBGrid_ContaCorrente", ClientDataSet_ContaCorrente,
                                                {{QStringLiteral("CodigoDoLancamento"), utf("Código"), 50, {}},
                                                 {QStringLiteral("Descricao"), utf("Descrição"), 220, {}},
                                                 {QStringLiteral("Debito"), utf("Débito"), 90, QStringLiteral("#,##0.00")},
                                                 {QStringLiteral("Credito"), utf("Crédito"), 90, QStringLiteral("#,##0.00")}},
                                                registers::LinhaAtual::PelaSelecao);
    DBGrid_ContaCorrente->setMinimumWidth(480);
    if (m_variante.gradeColorida) {
        QFont fixa(QStringLiteral("Courier New"));
        fixa.setStyleHint(QFont::Monospace);
        fixa.setFixedPitch(true);
        DBGrid_ContaCorrente->setFont(fixa);
        // Columns 2 and 3 are Debito and Credito by their position in the list above, so a column
        // inserted before them shifts these numbers. The view does not take ownership of a
        // delegate, which is why the grid is passed as its parent.
        DBGrid_ContaCorrente->setItemDelegateForColumn(2, new CorDaColuna(Qt::red, DBGrid_ContaCorrente));
        DBGrid_ContaCorrente->setItemDelegateForColumn(3, new CorDaColuna(Qt::blue, DBGrid_ContaCorrente));
    }
    // The filter catches the Delete key, by which the user removes an entry.
    DBGrid_ContaCorrente->installEventFilter(this);
    esquerda->addWidget(DBGrid_ContaCorrente);
    auto *totais = new QHBoxLayout;
    Label_TotalDebito = new QLabel(manutencao);
    Label_TotalDebito->setObjectName(QStringLiteral("Label_TotalDebito"));
    Label_TotalCredito = new QLabel(manutencao);
    Label_TotalCredito->setObjectName(QStringLiteral("Label_TotalCredito"));
    Label_Saldo = new QLabel(manutencao);
    Label_Saldo->setObjectName(QStringLiteral("Label_Saldo"));
    totais->addWidget(new QLabel(utf("Total Débito"), manutencao));
    totais->addWidget(Label_TotalDebito);
    totais->addWidget(new QLabel(utf("Total Crédito"), manutencao));
    totais->addWidget(Label_TotalCredito);
    totais->addWidget(new QLabel(QStringLiteral("Saldo"), manutencao));
    totais->addWidget(Label_Saldo);
    esquerda->addLayout(totais);
    DBGrid_Observacao = registers::novaGrade(manutencao, "DBGrid_Observacao", ClientDataSet_Observacao,
                                             {{QStringLiteral("Observacao"), utf("Observação"), 420, {}}},
                                             registers::LinhaAtual::PelaSelecao, true);
    // Here the filter serves the loss of focus, which eventFilter() passes on to
    // saiuDasObservacoes().
    DBGrid_Observacao->installEventFilter(this);
    esquerda->addWidget(DBGrid_Observacao);

    auto *direita = new QVBoxLayout;
    meio->addLayout(direita, 2);
    auto *lancamento = new QGroupBox(utf("Lançamentos"), manutencao);
    auto *fl = new QFormLayout(lancamento);
    ComboBox_Lancamentos = new QComboBox(lancamento);
    ComboBox_Lancamentos->setObjectName(QStringLiteral("ComboBox_Lancamentos"));
    CurrencyEdit_Valor = new QDoubleSpinBox(lancamento);
    CurrencyEdit_Valor->setObjectName(QStringLiteral("CurrencyEdit_Valor"));
    // The range must be set: a QDoubleSpinBox goes from 0 to 99.99 by default and would clip
    // larger amounts as well as negative ones, including those passed to defineValorDoPedagio().
    CurrencyEdit_Valor->setRange(-1e12, 1e12);
    CurrencyEdit_Valor->setDecimals(2);
    // Amounts are typed and shown with a decimal comma whatever the locale of the machine is.
    CurrencyEdit_Valor->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    BitBtn_Lancar = registers::novoBotao(lancamento, "BitBtn_Lancar", QStringLiteral("OK"), utf("Efetuar lançamento no Contrato de Frete"));
    SpeedButton_Conta = registers::novoBotao(lancamento, "SpeedButton_Conta", QStringLiteral("..."), utf("Pesquisa tipos de Lançamento"));
    BitBtn_AcumuladoMensal = registers::novoBotao(lancamento, "BitBtn_AcumuladoMensal", QStringLiteral("R$ Acumulado Mensal"));
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(ComboBox_Lancamentos, 1);
    tipo->addWidget(SpeedButton_Conta);
    fl->addRow(QStringLiteral("Tipo"), tipo);
    fl->addRow(QStringLiteral("Valor"), CurrencyEdit_Valor);
    fl->addRow(BitBtn_Lancar);
    fl->addRow(BitBtn_AcumuladoMensal);
    direita->addWidget(lancamento);
    connect(BitBtn_Lancar, &QPushButton::clicked, this, &TForm_ContratoDeFrete::Lancar);
    // The activated signal reports only a choice made by the user, so filling or resetting the
    // list from code does not start LancamentoEscolhido().
    connect(ComboBox_Lancamentos, &QComboBox::activated, this, &TForm_ContratoDeFrete::LancamentoEscolhido);
    connect(SpeedButton_Conta, &QPushButton::clicked, this, &TForm_ContratoDeFrete::PesquisaConta);
    connect(BitBtn_AcumuladoMensal, &QPushButton::clicked, this, &TForm_ContratoDeFrete::AcumuladoMensal);

    auto *acesso = new QGroupBox(QStringLiteral("Acessar Viagem por:"), manutencao);
    auto *fa = new QGridLayout(acesso);
    ComboBox1 = new QComboBox(acesso);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The order matters: index 0 means access by plate and the other one access by trip number,
    // which is what ComboBox1Click() and AcessarViagem() test.
    ComboBox1->addItems({utf("Placa do Veículo"), QStringLiteral("Numero da Viagem")});
    MaskEdit_PlacaViagem = new ui::MaskEdit(acesso);
    MaskEdit_PlacaViagem->setObjectName(QStringLiteral("MaskEdit_PlacaViagem"));
    MaskEdit_PlacaViagem->setEditMask(QStringLiteral("AAL-9999;1;_"));
    SpeedButton_PlacaViagem = registers::novoBotao(acesso, "SpeedButton_PlacaViagem", QStringLiteral("..."));
    DateEdit_EmissaoViagem = new cv::ui::DateEdit(QDate::currentDate(), acesso);
    DateEdit_EmissaoViagem->setObjectName(QStringLiteral("DateEdit_EmissaoViagem"));
    Edit_AcessarNumeroViagem = new QLineEdit(acesso);
    Edit_AcessarNumeroViagem->setObjectName(QStringLiteral("Edit_AcessarNumeroViagem"));
    BitBtn_Ok = registers::novoBotao(acesso, "BitBtn_Ok", QStringLiteral("OK"));
    fa->addWidget(ComboBox1, 0, 0, 1, 3);
    fa->addWidget(MaskEdit_PlacaViagem, 1, 0);
    fa->addWidget(SpeedButton_PlacaViagem, 1, 1);
    fa->addWidget(DateEdit_EmissaoViagem, 1, 2);
    fa->addWidget(Edit_AcessarNumeroViagem, 2, 0, 1, 3);
    fa->addWidget(BitBtn_Ok, 3, 2);
    direita->addWidget(acesso);
    direita->addStretch();
    connect(ComboBox1, &QComboBox::activated, this, &TForm_ContratoDeFrete::ComboBox1Click);
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] { AcessarViagem(); });
    connect(SpeedButton_PlacaViagem, &QPushButton::clicked, this, [this] {
        QString nome, placa;
        pesquisaVeiculo(nome, placa);
        if (!placa.isEmpty())
            MaskEdit_PlacaViagem->setValue(placa);
    });
    // Unlike the two number fields of the search page, this one stays silent: text that cannot be
    // converted is left exactly as typed.
    connect(Edit_AcessarNumeroViagem, &QLineEdit::editingFinished, this, [this] {
        bool ok = true;
        const QString t = numeroComZeros(Edit_AcessarNumeroViagem->text(), 8, &ok);
        if (ok)
            Edit_AcessarNumeroViagem->setText(t);
    });
    // Loads the selected contract when the user opens the second tab. When code switches the page,
    // m_mudandoDePagina is set and nothing is loaded; without that check, a contract just appended
    // by novoContrato() would be replaced by the one selected in the search list.
    connect(PageControl_ContratoDeFrete, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && !m_mudandoDePagina)
            PageControl_ContratoDeFreteChange();
    });

    // What may be edited depends on the row, its data and the state of the set, so all three
    // signals lead to the same method. It has to tolerate repeated calls, since a single operation
    // can raise several of them.
    connect(ClientDataSet_ContratoDeFrete, &ClientDataSet::stateChanged, this, &TForm_ContratoDeFrete::aplicaRegrasDeEdicao);
    connect(ClientDataSet_ContratoDeFrete, &ClientDataSet::scrolled, this, &TForm_ContratoDeFrete::aplicaRegrasDeEdicao);
    connect(ClientDataSet_ContratoDeFrete, &ClientDataSet::dataSetChanged, this, &TForm_ContratoDeFrete::aplicaRegrasDeEdicao);
    // The totals follow changed values as well as added and removed entries, so the code that
    // alters entries need not refresh the labels itself.
    connect(ClientDataSet_ContaCorrente, &ClientDataSet::dataSetChanged, this, &TForm_ContratoDeFrete::atualizaTotais);
    connect(ClientDataSet_ContaCorrente, &ClientDataSet::rowsInserted, this, &TForm_ContratoDeFrete::atualizaTotais);
    connect(ClientDataSet_ContaCorrente, &ClientDataSet::rowsRemoved, this, &TForm_ContratoDeFrete::atualizaTotais);
    // This has to come after both pages are built, because findChildren() reaches only the editors
    // that already exist.
    for (QDateEdit *d : findChildren<QDateEdit *>()) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    resize(1080, 680);

    // --- the screen's creation ---
    if (m_variante.esperaNaCriacao)
        shell::MostraProcessa(QStringLiteral("Aguarde...Pesquisando Contratos!"));
    // Closes the waiting window at the end of monta(), whether that is the normal end, the early
    // return for a missing series or an exception from one of the queries below.
    struct FechaEspera {
        bool ativa;
        ~FechaEspera()
        {
            // The flag keeps a variant that showed no waiting window from closing one that someone
            // else opened.
            if (ativa)
                shell::FechaProcessa();
        }
    } espera{m_variante.esperaNaCriacao};
    ClientDataSet_TabelaInss->open();
    ClientDataSet_TabelaIrrf->open();
    ClientDataSet_IrrfFaixa->open();
    // Opened although no contract has been chosen, so that there is an active set for the widgets
    // to read and for append() to work on.
    ClientDataSet_ContratoDeFrete->open();
    // One kind of variant gets its destination list at once. The other only receives a different
    // statement here, and the list stays closed until something opens it.
    if (m_variante.abreDestinoNaCriacao)
        AbreFiliaisDestino(cfg.Filial);
    else
        ClientDataSet_FilialDestino->setCommandText(utf(consulta::SoAFilial));
    ClientDataSet_Serie->setParam(QStringLiteral("Filial"), cfg.Filial);
    ClientDataSet_Serie->open();
    ClientDataSet_Formulario->setParam(QStringLiteral("Filial"), cfg.Filial);
    ClientDataSet_Formulario->open();
    // Both sets are required: novoContrato() takes the first series from ClientDataSet_Serie, and
    // FormularioMudou() takes series from the layout rows.
    if (ClientDataSet_Serie->isEmpty() || ClientDataSet_Formulario->isEmpty()) {
        // the layout lines go to an empty routine: the series message is the one the user sees
        ui::showMessage(utf("Não há uma serie de \"CONTRATO DE FRETE\" cadastrada para esta filial"));
        m_aberta = false;
        // The close waits for the event loop. The constructor is still running here, and an
        // accepted close deletes the object because of WA_DeleteOnClose. With this as context, the
        // timer does nothing if the screen is destroyed earlier.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // Each item joins the first two columns with a hyphen, for example "01" and "ABC" into
    // "01-ABC", from which filialDaPesquisa() cuts "01" again. The code therefore has to stay in
    // front.
    for (const auto &row : le(utf(consulta::FiliaisDaPesquisa), {{QStringLiteral("P0"), QStringLiteral("FR")}}).rows)
        ComboBox_Filial->addItem(row.value(0).toString().trimmed() + QLatin1Char('-') + row.value(1).toString().trimmed());
    // In an editable box this sets the text even if no item equals it, so the bare code stands
    // there at first; the two-character cut works for it just as well.
    ComboBox_Filial->setCurrentText(cfg.Filial);
    ComboBox_Pesquisa->setCurrentIndex(0);
    // Called explicitly because setCurrentIndex(0) sends no signal when the index is already 0,
    // and the fields of the other modes would then stay visible.
    ModoDePesquisaChange();
    // This has to follow ModoDePesquisaChange(), which closes the set and installs the statement
    // of mode 0. The index -1 matches no entry of the mode list and serves just to open the grid
    // before the first search.
    ClientDataSet_Localizar->setCommandText(sqlDaPesquisa(-1));
    ClientDataSet_Localizar->open();
    carregaTiposDeLancamento();
    // Setting up the box sent no activated signal, so the plate and trip number fields get their
    // first visibility here.
    ComboBox1Click();
    FormularioMudou();
    aplicaRegrasDeEdicao();
    PageControl_ContratoDeFrete->setCurrentIndex(0);
}

// --- small helpers ----------------------------------------------------------------------------

data::DataPacket TForm_ContratoDeFrete::le(const QString &sql, const QList<std::pair<QString, QVariant>> &params,
                                           remote::ConnectionBroker *via)
{
    // The parameters travel by name and keep the order of the list. Without a connection in via
    // the query goes to the operational one.
    data::Params p;
    for (const auto &[nome, valor] : params)
        p.append(data::Param{nome, valor});
    return registers::consulta(via ? via : m_c.operacional, sql, p);
}

QVariant TForm_ContratoDeFrete::primeiroValor(const QString &sql, const QList<std::pair<QString, QVariant>> &params)
{
    const data::DataPacket r = le(sql, params);
    // No row gives an invalid QVariant and not an error. Callers that convert it get the neutral
    // value of the type, such as 0 from toInt().
    return r.rows.isEmpty() ? QVariant() : r.rows.first().value(0);
}

bool TForm_ContratoDeFrete::contratoNaTela() const
{
    // The order of the two tests counts: whether the set is empty is asked only once it is known
    // to be open.
    return ClientDataSet_ContratoDeFrete->active() && !ClientDataSet_ContratoDeFrete->isEmpty();
}

// A forgiving read: a closed set, a set without rows and an unknown field all give an empty
// string, so the caller cannot tell them from a blank value. The trim lets codes be compared
// directly even if a column pads them with spaces.
QString TForm_ContratoDeFrete::campoDe(const ClientDataSet *ds, const char *nome) const
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

QString TForm_ContratoDeFrete::campo(const char *nome) const { return campoDe(ClientDataSet_ContratoDeFrete, nome); }

// Puts the contract into edit mode if necessary but does not post, so the caller decides when the
// change is complete. After append() the set is already editing, and a whole series of calls fills
// the same row.
void TForm_ContratoDeFrete::defineCampo(const char *nome, const QVariant &valor)
{
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    if (!ct->isEditing())
        ct->edit();
    ct->fieldByName(QLatin1String(nome))->setValue(valor);
}

QString TForm_ContratoDeFrete::Filial() const { return campo("Filial"); }
QString TForm_ContratoDeFrete::FilialDestino() const { return campo("FilialDestino"); }

void TForm_ContratoDeFrete::defineValorDoPedagio(double valor) { CurrencyEdit_Valor->setValue(valor); }

void TForm_ContratoDeFrete::defineFilialDestino(const QString &filial)
{
    // The openers set it after "OK": a contract just made takes it; one found stored is left
    // as it is, as is the case without any contract row.
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    // Two cases pass: a row being edited, and one already posted locally but not yet sent, which
    // still has the status Inserted. A stored contract that is merely displayed fits neither.
    if (!contratoNaTela() || (!ct->isEditing() && ct->updateStatus() != data::UpdateStatus::Inserted))
        return;
    try {
        defineCampo("FilialDestino", filial);
        ct->post();
    } catch (const std::exception &) {
    }
}

// Works for a list item such as "01-ABC" and for a bare "01" alike, provided that the code is two
// characters long.
QString TForm_ContratoDeFrete::filialDaPesquisa() const { return ComboBox_Filial->currentText().left(2); }

// The tab widget sends currentChanged from within setCurrentIndex(), so it is enough to hold the
// flag during that one call. Code that changes to page 1 without this method triggers a reload of
// the selected contract.
void TForm_ContratoDeFrete::mostraPagina(int indice)
{
    m_mudandoDePagina = true;
    PageControl_ContratoDeFrete->setCurrentIndex(indice);
    m_mudandoDePagina = false;
}

void TForm_ContratoDeFrete::recarregaNomes()
{
    try {
        ClientDataSet *n = ClientDataSet_MotoristaProprietario;
        // Closing first also makes sure that, if the query fails, the names of the previous
        // contract do not stay beside the new one. The names are for display, so a failure here
        // does not stop the contract from being shown.
        n->close();
        n->setParam(QStringLiteral("P0"), campo("Motorista"));
        n->setParam(QStringLiteral("P1"), campo("Proprietario"));
        n->open();
    } catch (const std::exception &) {
    }
}

void TForm_ContratoDeFrete::calculaEixos(const QString &placa, const QString &segundaPlaca)
{
    try {
        // A vehicle that the query does not find gives 0 axles, since an invalid QVariant converts
        // to 0.
        m_eixos = primeiroValor(utf(consulta::EixosDoVeiculo),
                                {{QStringLiteral("P0"), placa}, {QStringLiteral("Placa2"), segundaPlaca}})
                      .toInt();
    } catch (const std::exception &) {
    }
}

// The date comes from the licence server and not from the clock of the workstation, so a wrong
// local date does not reach a contract. The time is set to midnight, which makes the emission a
// pure date.
QDateTime TForm_ContratoDeFrete::dataDoServidor()
{
    return QDateTime(m_c.licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate(), QTime(0, 0));
}

// --- search page ------------------------------------------------------------------------------

void TForm_ContratoDeFrete::ModoDePesquisaChange()
{
    // Modes by index: 0 contract number, 1 plate, 2 trip number, 3 period, 4 period and plate.
    // Mode 4 therefore shows the plate as well as the date fields.
    const int modo = ComboBox_Pesquisa->currentIndex();
    Edit_NumeroCFV->setVisible(modo == 0);
    MaskEdit_Placa->setVisible(modo == 1 || modo == 4);
    SpeedButton_Placa->setVisible(modo == 1 || modo == 4);
    Edit_NumeroViagem->setVisible(modo == 2);
    DateEdit_Inicial->setVisible(modo == 3 || modo == 4);
    DateEdit_Final->setVisible(modo == 3 || modo == 4);
    // The old result goes away together with its mode, so the grid does not show rows that no
    // longer match the visible criteria.
    ClientDataSet_Localizar->close();
    ClientDataSet_Localizar->setCommandText(sqlDaPesquisa(modo));
    // The casts give the branches of the conditional one common type. Modes 1 and 4 both fall
    // through to the plate field.
    QWidget *primeiro = modo == 0 ? static_cast<QWidget *>(Edit_NumeroCFV)
                        : modo == 2 ? static_cast<QWidget *>(Edit_NumeroViagem)
                        : modo == 3 ? static_cast<QWidget *>(DateEdit_Inicial)
                                    : static_cast<QWidget *>(MaskEdit_Placa);
    primeiro->setFocus();
}

void TForm_ContratoDeFrete::Pesquisar()
{
    const int modo = ComboBox_Pesquisa->currentIndex();
    ClientDataSet *l = ClientDataSet_Localizar;
    l->close();
    // The statement is set again before each search because the set may still hold the one used
    // for the first opening in monta().
    l->setCommandText(sqlDaPesquisa(modo));
    l->setParam(QStringLiteral("P0"), filialDaPesquisa());
    // The period is taken from the start of the first day to the end of the last, so the same date
    // in both fields covers that whole day.
    const QDateTime inicio = shell::inicioDoDia(DateEdit_Inicial->date()), fim = shell::fimDoDia(DateEdit_Final->date());
    QWidget *primeiro = nullptr;
    switch (modo) {
    case 0:
        // The converted text is written back before it is used, so the user sees exactly the value
        // that the parameter carries. The trip number below is treated the same way.
        Edit_NumeroCFV->setText(numeroComZeros(Edit_NumeroCFV->text(), 12));
        l->setParam(QStringLiteral("P1"), Edit_NumeroCFV->text());
        primeiro = Edit_NumeroCFV;
        break;
    case 1:
        l->setParam(QStringLiteral("P1"), MaskEdit_Placa->value().trimmed());
        primeiro = MaskEdit_Placa;
        break;
    case 2:
        Edit_NumeroViagem->setText(numeroComZeros(Edit_NumeroViagem->text(), 8));
        l->setParam(QStringLiteral("P1"), Edit_NumeroViagem->text());
        primeiro = Edit_NumeroViagem;
        break;
    case 3:
        l->setParam(QStringLiteral("P1"), inicio);
        l->setParam(QStringLiteral("P2"), fim);
        primeiro = DateEdit_Inicial;
        break;
    // Mode 4 combines the others: the dates keep P1 and P2 as in mode 3, and the plate moves from
    // P1 to P3. The numbering has to agree with the statement of the mode.
    default:
        l->setParam(QStringLiteral("P1"), inicio);
        l->setParam(QStringLiteral("P2"), fim);
        l->setParam(QStringLiteral("P3"), MaskEdit_Placa->value().trimmed());
        primeiro = DateEdit_Inicial;
        break;
    }
    l->open();
    if (l->isEmpty()) {
        // Each mode has its own text for an empty result, found by the same index. Every branch
        // above has set primeiro, so the focus returns to a field that belongs to the mode.
        ui::showMessage(modosDePesquisa()[modo].semResultado);
        primeiro->setFocus();
    }
}

// Opens the contract whose key is in the current row of the search list. The order matters: the
// names are read from the contract, so it has to be open first, and layout, rules and totals are
// worked out from the loaded row. With no search row both parameters are empty strings.
void TForm_ContratoDeFrete::CarregaContratoSelecionado()
{
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    ct->close();
    ct->setCommandText(utf(consulta::ContratoSelecionado));
    ct->setParam(QStringLiteral("P0"), campoDe(ClientDataSet_Localizar, "Filial"));
    ct->setParam(QStringLiteral("P1"), campoDe(ClientDataSet_Localizar, "Controle"));
    ct->open();
    recarregaNomes();
    mostraPagina(1);
    FormularioMudou();
    aplicaRegrasDeEdicao();
    atualizaTotais();
}

void TForm_ContratoDeFrete::PageControl_ContratoDeFreteChange()
{
    // Runs as a reaction to a click on the tab, and Qt does not support exceptions that leave a
    // slot, so they end here.
    try {
        CarregaContratoSelecionado();
    } catch (const std::exception &) {
    }
}

// Two stages, in this order: cancel() ends the edit in progress, then cancelUpdates() drops rows
// that were posted but not sent, such as one made by novoContrato(). A closed set has nothing to
// undo.
void TForm_ContratoDeFrete::CancelaContratoPendente()
{
    if (ClientDataSet_ContratoDeFrete->isEditing())
        ClientDataSet_ContratoDeFrete->cancel();
    if (ClientDataSet_ContratoDeFrete->active())
        ClientDataSet_ContratoDeFrete->cancelUpdates();
}

void TForm_ContratoDeFrete::AbreFiliaisDestino(const QString &filial)
{
    ClientDataSet *d = ClientDataSet_FilialDestino;
    d->close();
    d->setParam(QStringLiteral("P0"), filial);
    d->open();
    // The box keeps a list of its own, which has to be rebuilt after its source was reopened for
    // another branch.
    DBLookupComboBox_FilialDestino->reloadList();
}

void TForm_ContratoDeFrete::ComboBox1Click()
{
    // The date belongs to the search by plate only, so it disappears together with the plate when
    // the trip number is chosen.
    const bool porPlaca = ComboBox1->currentIndex() == 0;
    MaskEdit_PlacaViagem->setVisible(porPlaca);
    SpeedButton_PlacaViagem->setVisible(porPlaca);
    DateEdit_EmissaoViagem->setVisible(porPlaca);
    Edit_AcessarNumeroViagem->setVisible(!porPlaca);
    (porPlaca ? static_cast<QWidget *>(MaskEdit_PlacaViagem) : Edit_AcessarNumeroViagem)->setFocus();
}

// --- the contract of a trip -------------------------------------------------------------------

bool TForm_ContratoDeFrete::contratoExistente(const QString &filial, const QString &controle, bool cancelada, const QString &numero)
{
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    ct->close();
    // For a cancelled trip the contract is fetched by its key alone. For any other trip the
    // ContratoEmVigor statement is used, which also takes the cancelled status as P2.
    ct->setCommandText(utf(cancelada ? consulta::ContratoSelecionado : consulta::ContratoEmVigor));
    ct->setParam(QStringLiteral("P0"), filial);
    ct->setParam(QStringLiteral("P1"), controle);
    if (!cancelada)
        ct->setParam(QStringLiteral("P2"), kSituacaoCancelado);
    ct->open();
    // On false the set stays open without rows, so novoContrato() can append to it straight away.
    // The page has not been changed yet, and the caller decides what to tell the user.
    if (ct->isEmpty())
        return false;
    recarregaNomes();
    mostraPagina(1);
    atualizaTotais();
    // The warning comes after the page is filled, so the contract it refers to is already on
    // screen behind it.
    if (cancelada)
        ui::messageBox(avisoDeViagemCancelada(numero, false), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    return true;
}

void TForm_ContratoDeFrete::novoContrato(const QList<std::pair<const char *, QVariant>> &campos)
{
    const shell::TConfig &cfg = shell::Config();
    // The clock is read once so that Controle and Contrato receive the same digits; two readings
    // could differ.
    const QString digitos = digitosDaHora(QTime::currentTime());
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    // Only a closed set needs the empty statement. An open one takes the new row as it is, beside
    // whatever it already holds.
    if (!ct->active()) {
        ct->setCommandText(utf(consulta::ContratoVazio));
        ct->open();
    }
    BitBtn_Lancar->setEnabled(true);
    ct->append();
    defineCampo("Filial", cfg.Filial);
    defineCampo("Controle", digitos);
    defineCampo("Serie", campoDe(ClientDataSet_Serie, "Serie"));
    defineCampo("Contrato", digitos);
    defineCampo("Situacao", kSituacaoAguardando);
    // The caller's values come after the defaults, so a field named in both ends up with the
    // caller's value.
    for (const auto &[nome, valor] : campos)
        defineCampo(nome, valor);
    // The post is local: the row leaves edit mode but keeps the status Inserted. FormularioMudou()
    // and defineFilialDestino() rely on that status to recognise a contract still being made.
    ct->post();
    mostraPagina(1);
    SpeedButton_PlacaViagem->setEnabled(true);
    recarregaNomes();
    atualizaTotais();
    DBGrid_Observacao->setFocus();
}

void TForm_ContratoDeFrete::AcessarViagem()
{
    const shell::TConfig &cfg = shell::Config();
    ClientDataSet *v = ClientDataSet_Viagem;
    v->close();
    v->setCommandText(utf(consulta::ViagensDoContrato));
    // Every parameter first gets a value that excludes nothing: the pattern "%" for plate and
    // trip, and the years 1900 to 2500 for the dates. The chosen access then narrows only its own,
    // so a search by number is not limited by the hidden date field, and one by plate leaves
    // Viagem at "%".
    v->setParam(QStringLiteral("Filial"), cfg.Filial);
    v->setParam(QStringLiteral("Placa"), QStringLiteral("%"));
    v->setParam(QStringLiteral("DataInicial"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    v->setParam(QStringLiteral("DataFinal"), QDateTime(QDate(2500, 1, 1), QTime(23, 59, 59)));
    v->setParam(QStringLiteral("Viagem"), QStringLiteral("%"));
    if (ComboBox1->currentIndex() == 0) {
        v->setParam(QStringLiteral("Placa"), MaskEdit_PlacaViagem->value().trimmed());
        v->setParam(QStringLiteral("DataInicial"), QDateTime(DateEdit_EmissaoViagem->date(), QTime(0, 0)));
        v->setParam(QStringLiteral("DataFinal"), QDateTime(DateEdit_EmissaoViagem->date(), QTime(0, 0)));
    } else {
        v->setParam(QStringLiteral("Viagem"), Edit_AcessarNumeroViagem->text().trimmed());
    }
    v->open();
    criaContratoDaViagem();
}

// Works on the current row of the trip set, which the caller must have opened. There are four
// outcomes: no trip, an existing contract shown, a cancelled trip refused, or a new contract
// filled from the trip.
void TForm_ContratoDeFrete::criaContratoDaViagem()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    if (v->isEmpty()) {
        ui::showMessage(utf(MsgViagemNaoLocalizada));
        return;
    }
    const QString numero = campoDe(v, "NumeroDaViagem");
    const bool cancelada = campoDe(v, "Situacao") == kSituacaoCancelado;
    // A filled FilialContrato marks a trip that already has a contract. If the query does not find
    // it, or if VariosContratos is set, the code goes on as for a trip without one.
    if (!VariosContratos && !campoDe(v, "FilialContrato").isEmpty() &&
        contratoExistente(campoDe(v, "FilialContrato"), campoDe(v, "ControleContrato"), cancelada, numero))
        return;
    // Reached when the trip is cancelled and no contract was shown for it. No new one is made, and
    // a contract still pending on the screen is dropped as well.
    if (cancelada) {
        ui::messageBox(avisoDeViagemCancelada(numero, true), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        CancelaContratoPendente();
        return;
    }
    // Owner and second plate are kept in members: the second plate is not among the fields passed
    // to novoContrato() here, yet calculaEixos() needs it below.
    m_proprietarioDaViagem = campoDe(v, "Proprietario");
    m_segundaPlacaDaViagem = campoDe(v, "SegundaPlaca");
    QList<std::pair<const char *, QVariant>> campos{{"Emissao", dataDoServidor()},
                                                    {"Placa", campoDe(v, "Placa")},
                                                    {"Motorista", campoDe(v, "Motorista")},
                                                    {"Proprietario", m_proprietarioDaViagem},
                                                    {"FilialViagem", campoDe(v, "Filial")},
                                                    {"NumeroDaViagem", numero}};
    // The additional fields go to the end of the list, and since novoContrato() writes in order,
    // they win over a field of the same name set above.
    campos += camposDaViagem();
    novoContrato(campos);
    // The plate is read back from the contract, so this has to follow novoContrato() and takes
    // account of a plate replaced by the additional fields.
    calculaEixos(campo("Placa"), m_segundaPlacaDaViagem);
}

// Hook for further contract fields taken from the trip; this body adds none.
QList<std::pair<const char *, QVariant>> TForm_ContratoDeFrete::camposDaViagem() { return {}; }

// The trips have priority: the search list moves only when the trip set is closed or already at
// its beginning. Only the cursor moves here; neither branch loads a contract.
void TForm_ContratoDeFrete::ViagemAnterior()
{
    if (ClientDataSet_Viagem->active() && !ClientDataSet_Viagem->bof()) {
        ClientDataSet_Viagem->prior();
        return;
    }
    if (ClientDataSet_Localizar->active())
        ClientDataSet_Localizar->prior();
}

// Mirror image of ViagemAnterior(), with the end of the trip set as the point where the search
// list takes over.
void TForm_ContratoDeFrete::ViagemSeguinte()
{
    if (ClientDataSet_Viagem->active() && !ClientDataSet_Viagem->eof()) {
        ClientDataSet_Viagem->next();
        return;
    }
    if (ClientDataSet_Localizar->active())
        ClientDataSet_Localizar->next();
}

void TForm_ContratoDeFrete::Novo()
{
    const shell::TConfig &cfg = shell::Config();
    // No trip is involved, so plate, driver, owner and trip number are not filled in, and the
    // axles are not calculated.
    novoContrato({{"Emissao", dataDoServidor()}, {"FilialDestino", destinoDoNovo(cfg)}});
}

// Hook for the destination proposed by Novo(); an empty string leaves the choice to the user.
QString TForm_ContratoDeFrete::destinoDoNovo(const shell::TConfig &) const { return {}; }

// --- layout, series and editing rules ---------------------------------------------------------

void TForm_ContratoDeFrete::FormularioMudou()
{
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    // a contract not yet sent is still being made: its series follows the layout row chosen
    const bool novo = contratoNaTela() && (ct->state() == data::DataSetState::Insert || ct->updateStatus() == data::UpdateStatus::Inserted);
    // The series is written only while the contract may still change. For a stored contract that
    // is merely displayed, moving through the layouts leaves its own series alone.
    if ((novo || ct->isEditing()) && ClientDataSet_Formulario->active() && !ClientDataSet_Formulario->isEmpty()) {
        // defineCampo() may switch on edit mode itself, so the earlier state is remembered: a row
        // that was not being edited is posted again, while an edit in progress stays open for the
        // user to finish or cancel.
        const bool editando = ct->isEditing();
        defineCampo("Serie", campoDe(ClientDataSet_Formulario, "Serie"));
        if (!editando)
            ct->post();
    }
    // Read after the possible change above, so the fields follow the new series. Without a
    // contract the series is empty and the three fields are hidden.
    const bool km = campo("Serie") == QLatin1String("KM");
    for (QWidget *w : {static_cast<QWidget *>(DBEdit_ValorKM), static_cast<QWidget *>(DBEdit_TotalKM),
                       static_cast<QWidget *>(DBEdit_ValorTotal)}) {
        w->setVisible(km);
        // The label is found through its buddy, so a field without that link would leave its
        // caption behind when hidden.
        for (QLabel *l : findChildren<QLabel *>())
            if (l->buddy() == w)
                l->setVisible(km);
    }
    // Price per kilometre and distance can be typed only while the contract is new.
    // DBEdit_ValorTotal is not opened here and stays read-only as created.
    DBEdit_ValorKM->setReadOnly(!novo);
    DBEdit_TotalKM->setReadOnly(!novo);
}

void TForm_ContratoDeFrete::aplicaRegrasDeEdicao()
{
    // Without a contract the status is empty, which counts as open.
    const QString s = campo("Situacao");
    // A cancelled contract is closed in every case, a printed one only if the installation does
    // not allow editing after printing.
    const bool fechado = s == kSituacaoCancelado || (s == kSituacaoImpresso && !instalacao::impressoEditavel(shell::Config()));
    // This keeps the user from starting an edit with mouse or keyboard; code can still write to
    // the observations.
    DBGrid_Observacao->setEditTriggers(fechado ? QAbstractItemView::NoEditTriggers
                                               : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                     QAbstractItemView::AnyKeyPressed);
    DBLookupComboBox_FilialDestino->setEnabled(!fechado);
    // Independent of fechado: a printed contract may be locked for editing and can still be
    // cancelled, but one already cancelled cannot be cancelled again.
    BitBtn_CancelaContrato->setEnabled(s != kSituacaoCancelado);
    // Comes last so that a variant can override what was just set.
    aplicaRegrasDaVariante();
}

// Runs after each evaluation of the common rules. The first calls happen while the constructor is
// still active, when C++ does not yet dispatch to an override in a derived class.
void TForm_ContratoDeFrete::aplicaRegrasDaVariante() {}

// --- keys and closing -------------------------------------------------------------------------

bool TForm_ContratoDeFrete::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (watched == DBGrid_ContaCorrente && k->key() == Qt::Key_Delete) {
            // Ctrl+Delete, the grid's own row deletion, does nothing
            if (!(k->modifiers() & Qt::ControlModifier))
                ExcluiLancamento();
            // Reporting the key as handled in both cases is what keeps the grid from seeing
            // Ctrl+Delete.
            return true;
        }
        // Return on the main keyboard and Enter on the numeric pad are different keys in Qt, so
        // both are tested.
        if (watched == DBGrid_Localizar && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            CarregaContratoSelecionado();
            return true;
        }
    }
    // Focus also leaves the grid when a cell editor opens, because the editor is a widget of its
    // own. Code in saiuDasObservacoes() must therefore expect a call at the start of an edit too.
    // The event is not consumed, so the grid still handles it.
    if (event->type() == QEvent::FocusOut && watched == DBGrid_Observacao)
        saiuDasObservacoes();
    return QWidget::eventFilter(watched, event);
}

void TForm_ContratoDeFrete::saiuDasObservacoes() {}

void TForm_ContratoDeFrete::keyPressEvent(QKeyEvent *e)
{
    // The Ctrl+K capture has the first say; once it reports the key as handled, no shortcut below
    // may act on it.
    if (registers::capturaNoCtrlK(this, e))
        return;
    switch (e->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F1:
        // Most shortcuts go through click(), which does nothing on a disabled button, so a key
        // cannot do what its button currently forbids.
        BitBtn_Ajuda->click();
        return;
    case Qt::Key_F5:
        // pressed even where the button is not shown
        Novo();
        return;
    case Qt::Key_F6:
        BitBtn_Confirmar->click();
        return;
    case Qt::Key_F7:
        BitBtn_Cancelar->click();
        return;
    case Qt::Key_F8:
        // F8 is taken and ignored, in line with the delete button that is never shown.
        return;
    case Qt::Key_F10:
        BitBtn_Anterior->click();
        return;
    case Qt::Key_F11:
        BitBtn_Proximo->click();
        return;
    default:
        // Keys not used here go to the base class, which lets them travel on to the parent widget.
        QWidget::keyPressEvent(e);
    }
}

void TForm_ContratoDeFrete::closeEvent(QCloseEvent *e)
{
    // Whatever is pending is dropped without a question, before the base class handles the event
    // and, with WA_DeleteOnClose set, the screen is deleted.
    CancelaContratoPendente();
    printouts::LiberaForm_Cfv();
    QWidget::closeEvent(e);
}

void registraTelaContratoDeFrete()
{
    // The factory hands out a screen without a parent and with the default arguments; it frees
    // itself on closing, so the receiver must not delete it after that.
    ui::registerScreen(QStringLiteral("TForm_ContratoDeFrete"), [] { return new TForm_ContratoDeFrete; });
}

} // namespace cv::contracts

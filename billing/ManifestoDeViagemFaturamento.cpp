/*
 * Lists trip manifests for billing and prints either one of them or the whole list. Pesquisar
 * takes its SQL and parameters from the selected search mode, and abreLista loads the result into
 * ClientDataSet_ViagemManifesto, which the grid shows. Imprimir reads that dataset's current
 * record through atual, asks manifesto::recusaDaImpressao whether it may go out, and hands it to
 * opcoes with the print options. The dataset's cursor is thus the state shared by the grid, atual
 * and the print loop. Searches go through m_lista, printing through m_geral.
 */
#include "billing/ManifestoDeViagemFaturamento.h"

#include "billing/ConsultasDoManifesto.h"
#include "billing/RegrasDoManifesto.h"
#include "manifests/Consultas.h"
#include "manifests/PesquisaDeManifestos.h"
#include "manifests/RegrasDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

using registers::t;

namespace {

// These texts fill the combo and are also what porNumero compares with, so a caption must be
// changed here for the mode test to keep working.
const QString PorNumero = QString::fromUtf8("Número Manifesto");
const QString PorOrigemEDestino = QStringLiteral("Origem e Destino");

// Pads a manifest number to eight; false (the text kept) when it is not a number.
bool numero(QLineEdit *e)
{
    // setText runs after the conversion has succeeded, so a throw leaves what the user typed.
    // Adding 0 keeps the value: "123" becomes "00000123".
    try {
        e->setText(shell::IncrementaComZeros(e->text().trimmed(), 0, 8));
        return true;
    } catch (const shell::ErroDeConversao &) {
        return false;
    }
}

} // namespace

// The options object must exist before the toolbar and the radio group take its widgets, and the
// search controls must exist before their button is moved. A null broker is replaced here, so the
// methods can use both members without a test.
TForm_ManifestoDeViagemFaturamento::TForm_ManifestoDeViagemFaturamento(remote::ConnectionBroker *lista, remote::ConnectionBroker *geral,
                                                                       QWidget *parent)
    : QWidget(parent), m_lista(lista ? lista : shell::dmConexao().ConnectionBroker_Licenca),
      m_geral(geral ? geral : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_ManifestoDeViagemFaturamento"));
    setWindowTitle(QStringLiteral("Impressao de Manifesto de Viagem para Faturamento"));
    // Closing the form deletes it together with its child widgets, so a pointer kept elsewhere is
    // dead after close.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString geralProvider = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_ViagemManifesto = registers::novoDataSet(this, "ClientDataSet_ViagemManifesto", m_lista, geralProvider);
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_lista, geralProvider);

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    dxBarButton_Imprimir = registers::novoBotao(this, "dxBarButton_Imprimir", QStringLiteral("Imprimir"));
    dxBarButton_Configurar = registers::novoBotao(this, "dxBarButton_Configurar", QStringLiteral("Configurar"));
    dxBarButton_Fechar = registers::novoBotao(this, "dxBarButton_Fechar", QStringLiteral("&Fechar"));
    opcoes = std::make_unique<OpcoesDoManifesto>(this, QStringList{QStringLiteral("Faturados"), t("Ñ Faturados"), QStringLiteral("Todos")},
                                                 QStringLiteral("SELECIONADA"));
    barra->addWidget(dxBarButton_Imprimir);
    barra->addWidget(dxBarButton_Configurar);
    barra->addWidget(new QLabel(QStringLiteral("Imp o Manifesto ->"), this));
    barra->addWidget(opcoes->ComboBox_ImpManifesto);
    barra->addWidget(new QLabel(t("Ordem de Saída"), this));
    barra->addWidget(opcoes->ComboBox_OrdemDeSaida);
    barra->addWidget(dxBarButton_Fechar);
    barra->addStretch(1);
    v->addLayout(barra);

    auto *escolha = new QHBoxLayout;
    ComboBox_PesquisarPor = new QComboBox(this);
    ComboBox_PesquisarPor->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    ComboBox_PesquisarPor->addItems({PorNumero, PorOrigemEDestino});
    escolha->addWidget(new QLabel(QStringLiteral("Pesquisar por"), this));
    escolha->addWidget(ComboBox_PesquisarPor);
    escolha->addWidget(opcoes->CheckBox_ValorFrete);
    escolha->addWidget(opcoes->CheckBox_VisualizarTela);
    auto *tipos = new QGroupBox(this);
    auto *ht = new QHBoxLayout(tipos);
    for (QWidget *w : std::initializer_list<QWidget *>{opcoes->RadioButton_Faturados, opcoes->RadioButton_NaoFaturados, opcoes->RadioButton_Todos}) {
        // Qt radio buttons exclude one another among siblings of the same parent, so the three
        // move into the group box together.
        w->setParent(tipos);
        ht->addWidget(w);
    }
    escolha->addWidget(tipos);
    escolha->addStretch(1);
    v->addLayout(escolha);

    Panel_Numero = new QWidget(this);
    Panel_Numero->setObjectName(QStringLiteral("Panel_Numero"));
    {
        auto *h = new QHBoxLayout(Panel_Numero);
        h->setContentsMargins(0, 0, 0, 0);
        Edit_ManifestoInicial = new QLineEdit(Panel_Numero);
        Edit_ManifestoInicial->setObjectName(QStringLiteral("Edit_ManifestoInicial"));
        Edit_ManifestoFinal = new QLineEdit(Panel_Numero);
        Edit_ManifestoFinal->setObjectName(QStringLiteral("Edit_ManifestoFinal"));
        h->addWidget(new QLabel(QStringLiteral("Numero do Manifesto de Inicial"), Panel_Numero));
        h->addWidget(Edit_ManifestoInicial);
        h->addWidget(new QLabel(QStringLiteral("e Final"), Panel_Numero));
        h->addWidget(Edit_ManifestoFinal);
        h->addStretch(1);
    }
    Panel_OrigemDestino = new QWidget(this);
    Panel_OrigemDestino->setObjectName(QStringLiteral("Panel_OrigemDestino"));
    manifests::TextosDaPesquisaDeManifestos textos;
    textos.origem = QStringLiteral("Filial Origem");
    textos.destino = QStringLiteral("Filial Destino");
    textos.periodo = QStringLiteral("de");
    textos.ate = t("até");
    pesquisa = new manifests::PesquisaDeManifestos(Panel_OrigemDestino, textos);
    ComboBox_Origem = pesquisa->origem;
    ComboBox_Destino = pesquisa->destino;
    for (QComboBox *c : {ComboBox_Origem, ComboBox_Destino})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // one "Pesquisar" for both panels
    BitBtn_Pesquisar = pesquisa->pesquisar;
    // PesquisarPorChange hides one of the two panels, but the button serves both modes. Taking it
    // out of the period line and making the form its parent keeps it visible while
    // Panel_OrigemDestino is hidden.
    pesquisa->linhaDoPeriodo->removeWidget(BitBtn_Pesquisar);
    BitBtn_Pesquisar->setParent(this);
    pesquisa->linhaDoPeriodo->setContentsMargins(0, 0, 0, 0);
    Panel_OrigemDestino->setLayout(pesquisa->linhaDoPeriodo);
    auto *paineis = new QHBoxLayout;
    paineis->addWidget(Panel_Numero, 1);
    paineis->addWidget(Panel_OrigemDestino, 1);
    paineis->addWidget(BitBtn_Pesquisar);
    v->addLayout(paineis);

    // Imprimir does not ask the grid which row is selected; it prints the dataset's current
    // record. The row the user picks therefore has to become the current one.
    DBGrid_ViagemManifesto = registers::novaGrade(this, "DBGrid_ViagemManifesto", ClientDataSet_ViagemManifesto,
                                                  manifests::colunasDaListaDeManifestos(), registers::LinhaAtual::PelaSelecao);
    v->addWidget(DBGrid_ViagemManifesto, 1);

    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, &TForm_ManifestoDeViagemFaturamento::PesquisarPorChange);
    connect(Edit_ManifestoInicial, &QLineEdit::editingFinished, this, &TForm_ManifestoDeViagemFaturamento::Edit_ManifestoInicialExit);
    connect(Edit_ManifestoFinal, &QLineEdit::editingFinished, this, &TForm_ManifestoDeViagemFaturamento::Edit_ManifestoFinalExit);
    connect(pesquisa->fim, &QDateEdit::editingFinished, this, [this] { BitBtn_Pesquisar->setFocus(); });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ManifestoDeViagemFaturamento::Pesquisar);
    connect(dxBarButton_Imprimir, &QPushButton::clicked, this, &TForm_ManifestoDeViagemFaturamento::Imprimir);
    connect(DBGrid_ViagemManifesto, &QTableView::doubleClicked, this, &TForm_ManifestoDeViagemFaturamento::Imprimir);
    manifests::ligaConfiguracaoDaImpressora(dxBarButton_Configurar, this);
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);

    // A failure to load the branches is shown and the form still opens, since the search by number
    // does not use the branch list.
    try {
        pesquisa->abre(ClientDataSet_Filial);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // The combo was filled before its signal was connected, so the first choice of panel has to be
    // made by a direct call.
    PesquisarPorChange();
    resize(900, 560);
}

TForm_ManifestoDeViagemFaturamento::~TForm_ManifestoDeViagemFaturamento() = default;

bool TForm_ManifestoDeViagemFaturamento::porNumero() const { return ComboBox_PesquisarPor->currentText() == PorNumero; }

void TForm_ManifestoDeViagemFaturamento::PesquisarPorChange()
{
    // The panels switch before the focus moves, because a hidden field cannot take it.
    Panel_Numero->setVisible(porNumero());
    Panel_OrigemDestino->setVisible(!porNumero());
    (porNumero() ? static_cast<QWidget *>(Edit_ManifestoInicial) : static_cast<QWidget *>(ComboBox_Origem))->setFocus();
}

// Runs on Return or when the field loses focus. Empty text passes silently, so the user can leave
// the field without being held by a message.
void TForm_ManifestoDeViagemFaturamento::Edit_ManifestoInicialExit()
{
    if (Edit_ManifestoInicial->text().trimmed().isEmpty())
        return;
    if (!numero(Edit_ManifestoInicial)) {
        ui::showMessage(QStringLiteral("Utilize apenas Números para este Campo!"));
        return;
    }
    // Typing 123 gives the range 00000123 to 00000123, a single manifest, until the final number
    // is edited. A final number typed earlier is overwritten.
    Edit_ManifestoFinal->setText(Edit_ManifestoInicial->text());
    Edit_ManifestoFinal->setFocus();
}

// Empty text is let through here too, so Pesquisar cannot rely on this handler having checked the
// field. A bad number brings the focus back, a good one sends it to the search button.
void TForm_ManifestoDeViagemFaturamento::Edit_ManifestoFinalExit()
{
    if (Edit_ManifestoFinal->text().trimmed().isEmpty())
        return;
    if (!numero(Edit_ManifestoFinal)) {
        ui::showMessage(QStringLiteral("Utilize apenas Números para este Campo!"));
        Edit_ManifestoFinal->setFocus();
        return;
    }
    BitBtn_Pesquisar->setFocus();
}

// Both search modes load the same dataset through here, so a new search also replaces what
// Imprimir will print.
void TForm_ManifestoDeViagemFaturamento::abreLista(const QString &sql, const data::Params &ps)
{
    manifests::abrePesquisa(ClientDataSet_ViagemManifesto, {sql, ps}, QStringLiteral("Aguarde! Pesquisando Manifesto de Viagem"));
}

void TForm_ManifestoDeViagemFaturamento::Pesquisar()
{
    const QString base = QString::fromUtf8(manifests::consulta::ManifestosParaImpressao);
    try {
        if (porNumero()) {
            // The exit handlers let empty text pass and leave bad text in place, so both ends are
            // tested again. On success they also have the same width: 5 and 12 go out as 00000005
            // and 00000012, which keep their numeric order even when compared as text.
            if (!numero(Edit_ManifestoInicial) || !numero(Edit_ManifestoFinal)) {
                ui::showMessage(QString::fromUtf8("Utilize apenas Números para os Campos Manifesto Inicial e Final!"));
                return;
            }
            abreLista(base + QLatin1String(consultas::ManifestosDaFaixaParaFaturamento),
                      {data::Param{QStringLiteral("ManifestoInicio"), Edit_ManifestoInicial->text()},
                       data::Param{QStringLiteral("ManifestoFim"), Edit_ManifestoFinal->text()}});
            if (ClientDataSet_ViagemManifesto->isEmpty())
                ui::showMessage(QString::fromUtf8("Manifesto não Encontrado para Re-Impressão"));
            else
                DBGrid_ViagemManifesto->setFocus();
            // This mode has shown its own message for an empty result, so it leaves before the
            // test below, whose message and focus belong to the search by origin and destination.
            return;
        }
        const manifests::PesquisaDeViagem p = manifests::periodoDeOrigemEDestino(
            base + QLatin1String(consultas::ManifestosDoPeriodoParaFaturamento), pesquisa->origemEscolhida(), pesquisa->destinoEscolhido(),
            pesquisa->inicio->date(), pesquisa->fim->date(), {data::Param{QStringLiteral("Cancelado"), QStringLiteral("CANCELADO")}});
        abreLista(p.sql, p.params);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        // Leaving here keeps a failed search from being reported a second time as an empty one.
        return;
    }
    if (ClientDataSet_ViagemManifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("O Sistema não Localizou nenhum Manifesto para Faturamento com os Dados Informado!"));
        ComboBox_Origem->setFocus();
    } else {
        DBGrid_ViagemManifesto->setFocus();
    }
}

// Reads wherever the cursor stands, so the caller must first make sure the list is open and not
// empty. Emissao may come out as an invalid date, which imprime turns into empty text.
ManifestoAImprimir TForm_ManifestoDeViagemFaturamento::atual() const
{
    data::ClientDataSet *m = ClientDataSet_ViagemManifesto;
    const auto s = [m](const char *c) { return m->fieldByName(QLatin1String(c))->asString().trimmed(); };
    return {s("Filial"), s("Manifesto"), s("Serie"), s("NumeroDaViagem"), s("Situacao"), m->fieldByName(QStringLiteral("Emissao"))->asDateTime()};
}

void TForm_ManifestoDeViagemFaturamento::Imprimir()
{
    // The choice is read once for the whole run. For the full list the preview box is cleared, so
    // imprime passes "NAO" for every manifest; the box stays cleared afterwards, even when there
    // turns out to be nothing to print.
    const bool todos = opcoes->todos();
    if (todos)
        opcoes->CheckBox_VisualizarTela->setChecked(false);
    data::ClientDataSet *m = ClientDataSet_ViagemManifesto;
    // The list is not open until a search has succeeded, so active is tested ahead of isEmpty.
    if (!m->active() || m->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Manifesto para ser Impresso"));
        return;
    }
    if (!todos) {
        const ManifestoAImprimir a = atual();
        // Empty text means the manifest may be printed; otherwise the text is the reason shown to
        // the user.
        if (const QString recusa = manifesto::recusaDaImpressao(a.situacao); !recusa.isEmpty()) {
            ui::showMessage(recusa);
            return;
        }
        if (const QString erro = opcoes->imprime(a, m_geral); !erro.isEmpty())
            ui::showMessage(QStringLiteral("Não foi possível imprimir esse Manifesto\r") + erro);
        return;
    }
    // every listed manifest checked on its own: the refused ones are skipped and named at the end
    QStringList recusados;
    // atual needs the cursor on the manifest being printed, so the loop moves it. The record
    // number is kept to put the user back on the same row.
    const int volta = m->recNo();
    for (m->first(); !m->eof(); m->next()) {
        const ManifestoAImprimir a = atual();
        if (!manifesto::recusaDaImpressao(a.situacao).isEmpty()) {
            recusados << a.filial + u'-' + a.manifesto;
            continue;
        }
        if (const QString erro = opcoes->imprime(a, m_geral); !erro.isEmpty()) {
            ui::showMessage(QStringLiteral("Não foi possível imprimir esse Manifesto\r") + erro);
            // A refusal skips one manifest, but a print error ends the run. It breaks instead of
            // returning so that the row is still restored and the refusals met so far are still
            // named.
            break;
        }
    }
    m->setRecNo(volta);
    if (!recusados.isEmpty())
        ui::showMessage(manifesto::manifestosNaoImpressos(recusados));
}

// A key that fechaOuCaptura reports as handled stops here; others get the default treatment of
// QWidget.
void TForm_ManifestoDeViagemFaturamento::keyPressEvent(QKeyEvent *e)
{
    if (!registers::fechaOuCaptura(this, e, dxBarButton_Fechar))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing

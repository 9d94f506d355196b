/*
 * Searches trip manifests, lists them in a grid and prints the selected one through a modal
 * dialog. Either search fills ClientDataSet_ViagemManifesto, the grid displays it, and campo()
 * reads its current row, which is all the dialog takes from the screen. The screen's Imprimir
 * turns away an unopened or empty result and a cancelled manifest before it builds the dialog, so
 * the dialog can count on having a row. The dialog derives each document's availability and
 * starting copies from that row, then prints through two function members that can be replaced
 * after construction.
 */
#include "manifests/mdfe/ImpressaoMDFe.h"
#include "manifests/mdfe/ComponenteDoMDFe.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "manifests/Instalacao.h"
#include "manifests/PesquisaDeManifestos.h"
#include "manifests/TelasDaChegada.h"
#include "manifests/mdfe/ImpressaoMDFeRegras.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/ControlesDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::manifests::mdfe {

using data::ClientDataSet;

namespace {

// Gives a new widget its object name and hands the same pointer back with its own type, so
// creation, naming and assignment fit in one expression.
template <class W> W *nomeadoNaImpressaoMDFe(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Shows one document's state in its row of the dialog. An unavailable block comes with zero copies
// and a disabled spinner, so the user cannot raise the count and Imprimir later reads 0 for it
// without testing availability again.
void mostraBloco(QLabel *rotulo, QSpinBox *copias, const BlocoDeImpressao &b)
{
    rotulo->setText(b.status());
    rotulo->setStyleSheet(b.disponivel ? QString() : QStringLiteral("color: red"));
    copias->setEnabled(b.disponivel);
    copias->setValue(b.copias);
}

} // namespace

// ---- the dialog ---------------------------------------------------------------------------

TForm_ImprimeManifestoMDFeCartaFrete::TForm_ImprimeManifestoMDFeCartaFrete(TForm_ImpressaoMDFe &tela)
    : QDialog(&tela), m_tela(tela)
{
    setObjectName(QStringLiteral("Form_ImprimeManifestoMDFeCartaFrete"));
    setWindowTitle(QStringLiteral("Config. Manifesto Interno - MDF-e - Cartrato de Frete"));
    auto *grade = new QGridLayout(this);
    // Builds one row of the grid, with title, status and copies, and returns the last two widgets
    // so that std::tie can store them in the members. Status text and counts stay unset until the
    // mostraBloco calls at the end of the constructor.
    auto bloco = [&](int linha, const QString &titulo, const char *rotulo, const char *contador) {
        grade->addWidget(new QLabel(titulo, this), linha, 0);
        auto *l = nomeadoNaImpressaoMDFe(new QLabel(this), rotulo);
        auto *s = nomeadoNaImpressaoMDFe(new QSpinBox(this), contador);
        s->setRange(0, 99);
        grade->addWidget(l, linha, 1);
        grade->addWidget(s, linha, 2);
        return std::pair{l, s};
    };
    std::tie(Label_StatusManifesto, RzSpinner_CopiasDoManifesto) =
        bloco(0, QStringLiteral("+ Manifesto Interno de Viagem"), "Label_StatusManifesto", "RzSpinner_CopiasDoManifesto");
    std::tie(Label_StatusMDFe, RzSpinner_CopiasMDFe) =
        bloco(1, QString::fromUtf8("+ MDF-e (Manifesto Eletrônico)"), "Label_StatusMDFe", "RzSpinner_CopiasMDFe");
    std::tie(Label_StatusContrato, RzSpinner_CopiasContrato) =
        bloco(2, QStringLiteral("+ Contrato de Frete"), "Label_StatusContrato", "RzSpinner_CopiasContrato");
    CheckBox_ComValorDoFrete =
        nomeadoNaImpressaoMDFe(new QCheckBox(QStringLiteral("- Imprime com Valor de Frete    "), this), "CheckBox_ComValorDoFrete");
    grade->addWidget(CheckBox_ComValorDoFrete, 3, 0, 1, 3);
    RadioButton_Video = nomeadoNaImpressaoMDFe(new QRadioButton(QStringLiteral("Video"), this), "RadioButton_Video");
    RadioButton_Impressora = nomeadoNaImpressaoMDFe(new QRadioButton(QStringLiteral("Impressora"), this), "RadioButton_Impressora");
    // One of the two radio buttons has to start checked, because Imprimir asks only whether Video
    // is checked and takes anything else as the printer.
    RadioButton_Video->setChecked(true);
    grade->addWidget(RadioButton_Video, 4, 0);
    grade->addWidget(RadioButton_Impressora, 4, 1);
    BitBtn_Imprimir = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("Imprimir "), this), "BitBtn_Imprimir");
    BitBtn_Fechar = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn_Fechar");
    grade->addWidget(BitBtn_Imprimir, 5, 1);
    grade->addWidget(BitBtn_Fechar, 5, 2);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_ImprimeManifestoMDFeCartaFrete::Imprimir);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QDialog::reject);

    // Both print functions are only stored here and run from Imprimir, so a caller may swap them
    // between construction and the click. The parameter order must match ImprimeManifestoNovo:
    // several neighbours share the QString type, and a swap would compile unnoticed.
    imprimeManifesto = [](const QString &filial, const QString &viagem, const QString &serie, const QString &manifesto, bool video,
                          const QString &formulario, const QString &contrato, bool comValor, int copias, int copiasDoContrato) {
        printouts::ImprimeManifestoNovo(filial, viagem, serie, manifesto, video, formulario, contrato, comValor, copias,
                                        copiasDoContrato);
    };
    // A component is built for each print, so the copy count set on it never carries over to the
    // next one. The two installation calls come first, before the component exists.
    imprimeDamdfe = [](const QString &xml, int copias, bool video) {
        fiscal::InstalarArquivosDoCTe();
        fiscal::InstalarRenderizadorDePaginas();
        fiscal::mdfe::TfdMDFe componente;
        modelosDoDamdfe(componente);
        componente.DAMDFESettings().QtdeCopias = copias;
        if (video)
            componente.VisualizarMDFe(xml);
        else
            componente.ImprimirMDFe(xml);
    };

    // opening, from the selected manifest
    mostraBloco(Label_StatusManifesto, RzSpinner_CopiasDoManifesto, {true, 1});
    // The error code alone decides the MDF-e block: "100" gives an enabled spinner with 1 copy,
    // while "997" gives red text and a disabled spinner at 0. The contract block depends only on
    // FilialContrato being filled in.
    mostraBloco(Label_StatusMDFe, RzSpinner_CopiasMDFe, blocoDoMDFe(tela.campo("CodigoDoErroMDFe")));
    mostraBloco(Label_StatusContrato, RzSpinner_CopiasContrato, blocoDoContrato(tela.campo("FilialContrato")));
}

TForm_ImprimeManifestoMDFeCartaFrete::~TForm_ImprimeManifestoMDFeCartaFrete() = default;

// Prints the selected documents in one go. The dialog stays open afterwards, whether printing
// worked or failed, so the user can change the counts and print again.
void TForm_ImprimeManifestoMDFeCartaFrete::Imprimir()
{
    const int manifesto = RzSpinner_CopiasDoManifesto->value(), mdfe = RzSpinner_CopiasMDFe->value(),
              contrato = RzSpinner_CopiasContrato->value();
    // At least one count must be above zero. With 0, 0 and 0 the user gets the message and neither
    // print function is called.
    if (manifesto == 0 && mdfe == 0 && contrato == 0) {
        ui::messageBox(QStringLiteral("indique a quantidade de cópias em pelo menos um dos itens!"), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Error);
        return;
    }
    const bool video = RadioButton_Video->isChecked();
    // Both prints share one try block, with the internal manifest first. If that call throws, the
    // DAMDFE is not attempted and the exception text is shown instead.
    try {
        // One call covers two documents: the manifest and contract counts travel together as the
        // last two arguments. Counts of 1, 0 and 2 for manifest, MDF-e and contract therefore give
        // one call with 1 and 2, and no DAMDFE.
        imprimeManifesto(m_tela.campo("Filial"), m_tela.campo("NumeroDaViagem"), m_tela.campo("Serie"), m_tela.campo("Manifesto"),
                         video, instalacao::relatorioDoManifestoInterno(shell::Config()), QStringLiteral("9999"),
                         CheckBox_ComValorDoFrete->isChecked(), manifesto, contrato);
        // The XML is read from the row only when MDF-e copies were requested, which the disabled
        // spinner rules out for a manifest whose code is not accepted.
        if (mdfe > 0)
            imprimeDamdfe(m_tela.campo("XML_MDFe"), mdfe, video);
    } catch (const std::exception &e) {
        ui::messageBox(QString::fromUtf8(e.what()), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

// ---- the screen ---------------------------------------------------------------------------

TForm_ImpressaoMDFe::TForm_ImpressaoMDFe(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_ImpressaoMDFe"));
    setWindowTitle(QString::fromUtf8(
        "Impressao de Manifesto Interno de Viagem, MDF-e (Manifesto Eletrônico) e Contrato de Frete"));
    // Closing the window deletes it, so an instance must be created with new, as the registered
    // factory does. The datasets and widgets are its children and go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Creates a dataset owned by the screen and bound to the operational connection. m_operacional
    // is already set by the initialiser list, which the remote server assignment relies on.
    auto novo = [this](const char *nome) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(m_operacional);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_ViagemManifesto = novo("ClientDataSet_ViagemManifesto");
    ClientDataSet_Filial = novo("ClientDataSet_Filial");

    auto *raiz = new QVBoxLayout(this);
    // The texts and object names are filled in first because they are passed to the constructor of
    // PesquisaDeManifestos.
    TextosDaPesquisaDeManifestos textos;
    textos.dataInicial = "DateTimePicker_Inicio";
    textos.dataFinal = "DateTimePicker_Fim";
    textos.pesquisarViagem = QStringLiteral("Pesquisar");
    textos.viagemDesligaAsDatas = false;
    m_pesquisa = new PesquisaDeManifestos(this, textos);
    // These members are aliases of controls that m_pesquisa exposes, not a second set. They must
    // be copied before the connections below, which use the two search buttons.
    ComboBox_Origem = m_pesquisa->origem;
    ComboBox_Destino = m_pesquisa->destino;
    DateTimePicker_Inicio = m_pesquisa->inicio;
    DateTimePicker_Fim = m_pesquisa->fim;
    BitBtn_Pesquisar = m_pesquisa->pesquisar;
    CheckBox_Viagem = m_pesquisa->viagem;
    Edit_Viagem = m_pesquisa->numeroDaViagem;
    BitBtn_PesquisarViagem = m_pesquisa->pesquisarViagem;
    raiz->addLayout(m_pesquisa->linhaDoPeriodo);
    raiz->addLayout(m_pesquisa->linhaDaViagem);
    m_pesquisa->linhaDaViagem->addStretch();

    auto *opcoes = new QHBoxLayout;
    raiz->addLayout(opcoes);
    auto opcao = [&](const char *nome, const QString &texto) {
        auto *c = nomeadoNaImpressaoMDFe(new QCheckBox(texto, this), nome);
        opcoes->addWidget(c);
        return c;
    };
    CheckBox_ValorDoFrete = opcao("CheckBox_ValorDoFrete", QString::fromUtf8("Impressão com Valor de Frete"));
    CheckBox_DataEntregaCidade = opcao("CheckBox_DataEntregaCidade", QStringLiteral("Data de Entrega + Cidade Destino..."));
    CheckBox_FreteFilial = opcao("CheckBox_FreteFilial", QStringLiteral("Imprime Frete Filial"));
    CheckBox_DataEntrega = opcao("CheckBox_DataEntrega", QStringLiteral("Imprime Data de Entrega..."));
    CheckBox_CopiaTxt = opcao("CheckBox_CopiaTxt", QStringLiteral("Gerar Cópia em Format TXT"));
    opcoes->addStretch();
    // the four boxes exclude one another when checked; the copy box stands alone
    const QList<QCheckBox *> exclusivas{CheckBox_ValorDoFrete, CheckBox_DataEntregaCidade, CheckBox_FreteFilial, CheckBox_DataEntrega};
    // Unchecking a box emits toggled(false), which the handler ignores, so clearing the others
    // does not set off a chain. With "Valor de Frete" checked, ticking "Frete Filial" clears the
    // first; unticking it then leaves all four clear, which is allowed. The list is captured by
    // value because the local one ends with the constructor.
    for (QCheckBox *c : exclusivas)
        connect(c, &QCheckBox::toggled, this, [c, exclusivas](bool marcada) {
            if (marcada)
                for (QCheckBox *outra : exclusivas)
                    if (outra != c)
                        outra->setChecked(false);
        });

    // Each entry gives the field, title, width and display format. The field names must exist in
    // the results of both searches, which is why these share one column list; SiglaOrigem and
    // SiglaDestino are aliases defined there. The "MDF-e" column shows the description that
    // belongs to the manifest's error code.
    DBGrid_Viagem = registers::novaGrade(this, "DBGrid_Viagem", ClientDataSet_ViagemManifesto,
                                         {{QStringLiteral("SiglaOrigem"), QStringLiteral("Origem"), 60, {}},
                                          {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
                                          {QStringLiteral("Serie"), QString::fromUtf8("Série"), 50, {}},
                                          {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                          {QStringLiteral("SiglaDestino"), QStringLiteral("Destino"), 60, {}},
                                          {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                          {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                          {QStringLiteral("Nome"), QStringLiteral("Motorista"), 200, {}},
                                          {QStringLiteral("Situacao"), QString::fromUtf8("Situação"), 160, {}},
                                          {QStringLiteral("DescricaoDoErro"), QStringLiteral("MDF-e"), 220, {}}},
                                         registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Viagem);
    raiz->addWidget(DBGrid_Viagem, 1);

    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    barra->addStretch();
    BitBtn_Imprimir = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("Imprimir "), this), "BitBtn_Imprimir");
    BitBtn_Ajuda = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("Ajuda"), this), "BitBtn_Ajuda");
    BitBtn_Fechar = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn_Fechar");
    barra->addWidget(BitBtn_Imprimir);
    barra->addWidget(BitBtn_Ajuda);
    barra->addWidget(BitBtn_Fechar);

    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_ImpressaoMDFe::Imprimir);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ImpressaoMDFe::Pesquisar);
    connect(BitBtn_PesquisarViagem, &QPushButton::clicked, this, &TForm_ImpressaoMDFe::PesquisarViagem);
    // A double click on a row goes through the button instead of calling Imprimir directly, so it
    // follows the same path and does nothing while the button is disabled.
    connect(DBGrid_Viagem, &QTableView::doubleClicked, BitBtn_Imprimir, &QPushButton::click);
    m_pesquisa->ligaSaidaDaViagem(BitBtn_Fechar);
    teclasDaChegada(this, [this] { BitBtn_Ajuda->click(); });

    // opening
    CheckBox_ValorDoFrete->setChecked(instalacao::impressaoComValorDoFrete(shell::Config()));
    m_pesquisa->abre(ClientDataSet_Filial);
    resize(1000, 560);
}

TForm_ImpressaoMDFe::~TForm_ImpressaoMDFe() = default;

// Nothing is cached: the dialog calls this when it opens and again when it prints, and each call
// reads the dataset's current row.
QString TForm_ImpressaoMDFe::campo(const char *nome) const { return textoDaLinha(ClientDataSet_ViagemManifesto, nome); }

void TForm_ImpressaoMDFe::OrigemChange() { m_pesquisa->origemMudou(); }

void TForm_ImpressaoMDFe::OrigemExit() { m_pesquisa->origemSaiu(); }

void TForm_ImpressaoMDFe::ViagemClick() { m_pesquisa->viagemClick(); }

// The result matters to PesquisarViagem, which gives up when it is false.
bool TForm_ImpressaoMDFe::ViagemExit() { return m_pesquisa->viagemSaiu(); }

// Searches by origin, destination and period, ignoring the trip number. An empty result sends the
// focus back to the origin box to try again; otherwise the grid takes it, ready for a row to be
// chosen.
void TForm_ImpressaoMDFe::Pesquisar()
{
    abrePesquisa(ClientDataSet_ViagemManifesto,
                 pesquisaDeMDFeParaImpressao(m_pesquisa->origemEscolhida(), m_pesquisa->destinoEscolhido(),
                                             DateTimePicker_Inicio->date(), DateTimePicker_Fim->date()));
    if (ClientDataSet_ViagemManifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado para Impressão"));
        ComboBox_Origem->setFocus();
        return;
    }
    DBGrid_Viagem->setFocus();
}

void TForm_ImpressaoMDFe::PesquisarViagem()
{
    // The trip field is validated before its text reaches the query. On false the search ends here
    // and the earlier result stays in the grid.
    if (!ViagemExit())
        return;
    // Origin, destination and dates play no part in this search. The branch is the one in the
    // configuration, so a trip number that exists only in another branch finds nothing, and the
    // message below points the user to the login branch.
    abrePesquisa(ClientDataSet_ViagemManifesto,
                 mdfeDaViagemParaImpressao(Edit_Viagem->text().trimmed(), shell::Config().Filial.trimmed()));
    if (ClientDataSet_ViagemManifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado se você esta logado na Filial correta..."));
        return;
    }
    DBGrid_Viagem->setFocus();
}

void TForm_ImpressaoMDFe::Imprimir()
{
    // active() is tested first because no search may have opened the dataset yet, and isEmpty()
    // then covers a search that found nothing.
    if (!ClientDataSet_ViagemManifesto->active() || ClientDataSet_ViagemManifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Nenhum Manifesto selecionado para Impressão!"));
        return;
    }
    // The comparison is exact and in upper case. campo() has already trimmed the value, so padding
    // around the word does not matter.
    if (campo("Situacao") == QLatin1String("CANCELADO")) {
        ui::showMessage(QStringLiteral("Manifesto Cancelado!"));
        return;
    }
    // freed when it closes
    TForm_ImprimeManifestoMDFeCartaFrete dialogo(*this);
    // The dialog holds a reference to this screen and reads from it while printing, so the screen
    // has to outlive the modal run.
    ui::runModal(dialogo);
}

void registraTelaDeImpressaoDeMDFe()
{
    // The factory passes no arguments, so the screen falls back on the module's own connection and
    // has no parent. It is released by its delete-on-close attribute.
    ui::registerScreen(QStringLiteral("TForm_ImpressaoMDFe"), [] { return new TForm_ImpressaoMDFe; });
}

} // namespace cv::manifests::mdfe

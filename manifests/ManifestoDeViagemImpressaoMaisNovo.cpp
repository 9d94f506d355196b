/*
 * Lets the user find issued manifests and print or preview the one on the current row. Both
 * searches, by branches and period or by trip number, load the same dataset; the grid shows it and
 * the print calls read their arguments from its current row. The search panel owns the rules of
 * the lists and of the trip box, and the form's handlers for them just pass the call on. Printing
 * leaves the row alone, while a preview that did print a waiting manifest tells the server first
 * and then corrects the row on screen.
 */
#include "manifests/ManifestoDeViagemImpressaoMaisNovo.h"

#include "manifests/ControlesDaViagem.h"
#include "manifests/Instalacao.h"
#include "manifests/PesquisaDeManifestos.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/TelasDaChegada.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

// The broker is settled in the initialiser list because the datasets made below are bound to it.
// The panel has to exist before the widget pointers are copied from it, and its lists are filled
// last, once the whole form is wired.
TForm_ManifestoDeViagemImpressaoMaisNovo::TForm_ManifestoDeViagemImpressaoMaisNovo(remote::ConnectionBroker *operacional,
                                                                                   QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_ManifestoDeViagemImpressaoMaisNovo"));
    setWindowTitle(QStringLiteral("Impressao de Manifesto de Viagem"));
    // Closing deletes the form, so it has to be created with new; the datasets and the panel are
    // its children and go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The print routine returns a compound result; only its manifest part decides whether a
    // preview counts as printed.
    imprimeManifesto = [](const QString &filial, const QString &viagem, const QString &serie, const QString &manifesto,
                          bool visualizar, const QString &codigo, const QString &contrato, bool frete, int copias,
                          int copiasDoContrato) {
        return printouts::ImprimeManifestoNovo(filial, viagem, serie, manifesto, visualizar, codigo, contrato, frete, copias,
                                               copiasDoContrato)
            .manifesto;
    };

    // Both datasets use the same provider and start without a command: the panel sets the branch
    // query when it opens, and each search sets the manifest query.
    auto novo = [this](const char *nome) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(m_operacional);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_Manifesto = novo("ClientDataSet_Manifesto");
    ClientDataSet_Filial = novo("ClientDataSet_Filial");

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    BitBtn_Imprimir = botaoDaBarra(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Visualizar = botaoDaBarra(barra, "BitBtn_Visualizar", QStringLiteral("Visualizar (Tela)"));
    BitBtn_Configurar = botaoDaBarra(barra, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Ajuda = botaoDaBarra(barra, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    barra->addStretch();

    TextosDaPesquisaDeManifestos textos;
    textos.periodo = QString::fromUtf8("Período");
    // A caption here is what makes the panel build the trip row. Without it the trip widgets and
    // their layout stay null, and the lines below that use them would fail.
    textos.pesquisarViagem = QStringLiteral("Pesquisar Viagem");
    m_pesquisa = new PesquisaDeManifestos(this, textos);
    // Second names for the panel's own widgets, not copies: enabling or filling one through the
    // panel shows here too.
    ComboBox_Origem = m_pesquisa->origem;
    ComboBox_Destino = m_pesquisa->destino;
    DateEdit_Inicial = m_pesquisa->inicio;
    DateEdit_Final = m_pesquisa->fim;
    BitBtn_Pesquisar = m_pesquisa->pesquisar;
    CheckBox_Viagem = m_pesquisa->viagem;
    Edit_Viagem = m_pesquisa->numeroDaViagem;
    BitBtn_PesquisarViagem = m_pesquisa->pesquisarViagem;
    raiz->addLayout(m_pesquisa->linhaDoPeriodo);
    // The panel leaves this row without a stretch, so the freight box can follow the trip button
    // before the row is closed with one.
    auto *porViagem = m_pesquisa->linhaDaViagem;
    raiz->addLayout(porViagem);
    CheckBox_ValorDoFrete = nomeado(new QCheckBox(QString::fromUtf8("Impressão com Valor de Frete"), this), "CheckBox_ValorDoFrete");
    porViagem->addSpacing(24);
    porViagem->addWidget(CheckBox_ValorDoFrete);
    porViagem->addStretch();

    DBGrid_Manifesto = registers::novaGrade(this, "DBGrid_Manifesto", ClientDataSet_Manifesto, colunasDaListaDeManifestos(),
                                            registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Manifesto);
    raiz->addWidget(DBGrid_Manifesto, 1);

    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Imprimir, &QToolButton::clicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::Imprimir);
    connect(BitBtn_Visualizar, &QToolButton::clicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::Visualizar);
    ligaConfiguracaoDaImpressora(BitBtn_Configurar, this);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::Pesquisar);
    connect(BitBtn_PesquisarViagem, &QPushButton::clicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::PesquisarViagem);
    // A double click takes the preview path, including its marking of a waiting manifest, and not
    // the direct print.
    connect(DBGrid_Manifesto, &QTableView::doubleClicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::Visualizar);
    m_pesquisa->ligaSaidaDaViagem(BitBtn_Fechar);
    // F1 presses "Ajuda", which has no action of its own
    teclasDaChegada(this, [this] { BitBtn_Ajuda->click(); });

    // Opening.
    CheckBox_ValorDoFrete->setChecked(instalacao::impressaoComValorDoFrete(shell::Config()));
    // Fills both branch lists and sets the enabled state of the two searches from the trip box,
    // which starts unchecked.
    m_pesquisa->abre(ClientDataSet_Filial);
    resize(900, 560);
}

TForm_ManifestoDeViagemImpressaoMaisNovo::~TForm_ManifestoDeViagemImpressaoMaisNovo() = default;

// Reads from whatever row is current at the time of the call, so values needed after the row may
// have moved must be copied first.
QString TForm_ManifestoDeViagemImpressaoMaisNovo::campo(const char *nome) const { return textoDaLinha(ClientDataSet_Manifesto, nome); }

void TForm_ManifestoDeViagemImpressaoMaisNovo::OrigemChange() { m_pesquisa->origemMudou(); }

void TForm_ManifestoDeViagemImpressaoMaisNovo::OrigemExit() { m_pesquisa->origemSaiu(); }

void TForm_ManifestoDeViagemImpressaoMaisNovo::ViagemClick() { m_pesquisa->viagemClick(); }

void TForm_ManifestoDeViagemImpressaoMaisNovo::ViagemExit() { m_pesquisa->viagemSaiu(); }

// "All" origins or destinations reach the query as empty strings, as the panel translates its two
// fixed entries.
void TForm_ManifestoDeViagemImpressaoMaisNovo::Pesquisar()
{
    abrePesquisa(ClientDataSet_Manifesto,
                 pesquisaDeManifestos(m_pesquisa->origemEscolhida(), m_pesquisa->destinoEscolhido(), DateEdit_Inicial->date(),
                                      DateEdit_Final->date()),
                 QStringLiteral("Aguarde! Pesquisando Manifesto de Viagem"));
    // The former list is already gone at this point, so the user is sent back to the origin to
    // change the search.
    if (ClientDataSet_Manifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado para Re-Impressão"));
        ComboBox_Origem->setFocus();
        return;
    }
    DBGrid_Manifesto->setFocus();
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::PesquisarViagem()
{
    // Has to run before the text is read, because leaving the field is what pads the number with
    // zeros.
    ViagemExit();
    // The search is tied to the session's branch, which is why the message for an empty result
    // mentions the branch. No wait text is given, so no wait window appears.
    abrePesquisa(ClientDataSet_Manifesto, manifestosDaViagem(Edit_Viagem->text().trimmed(), shell::Config().Filial));
    if (ClientDataSet_Manifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado se você esta logado na Filial correta..."));
        return;
    }
    DBGrid_Manifesto->setFocus();
}

// The destination is empty after another origin was picked and until the origin is left. "All
// destinations" is a text like the others and passes, and a search by trip needs no destination.
bool TForm_ManifestoDeViagemImpressaoMaisNovo::destinoEscolhido()
{
    if (CheckBox_Viagem->isChecked() || !ComboBox_Destino->currentText().isEmpty())
        return true;
    ui::showMessage(QStringLiteral("Escolha o Destino do Manifesto"));
    ComboBox_Destino->setFocus();
    return false;
}

// Turns an exception from the print routine into a message and false, so to the caller a failure
// looks the same as a report that was not printed.
bool TForm_ManifestoDeViagemImpressaoMaisNovo::imprimeAtual(bool visualizar)
{
    try {
        // The last two arguments ask for one copy of the manifest and none of the contract.
        return imprimeManifesto(campo("Filial"), campo("NumeroDaViagem"), campo("Serie"), campo("Manifesto"), visualizar,
                                instalacao::relatorioDoManifestoInterno(shell::Config()), QStringLiteral("9999"),
                                CheckBox_ValorDoFrete->isChecked(), 1, 0);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8("Não foi possível imprimir esse Manifesto\r") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::Imprimir()
{
    if (!destinoEscolhido())
        return;
    // a direct print leaves the situation as it was
    imprimeAtual(false);
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::Visualizar()
{
    if (!destinoEscolhido())
        return;
    ClientDataSet *m = ClientDataSet_Manifesto;
    // The dataset is still closed before the first search, and a search may have found nothing;
    // both cases stop here.
    if (!m->active() || m->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Manifesto para ser Impresso"));
        return;
    }
    // the row printed is the one marked, whatever the preview did to the selection meanwhile
    const int linha = m->recNo();
    // Copied before the preview opens: the server call further down must name the manifest that
    // was printed, even if another row has become current.
    const QString filial = campo("Filial"), viagem = campo("NumeroDaViagem"), serie = campo("Serie"), manifesto = campo("Manifesto");
    const bool aguardava = campo("Situacao") == texto(SituacaoDoManifesto::AguardandoImpressao);
    // only pages that left the preview for the printer mark the manifest; one already printed is
    // never sent to the server again
    if (!imprimeAtual(true) || !aguardava)
        return;
    bool marcado = false;
    try {
        // The server is asked before the screen is touched. An exception or a false answer leaves
        // the row showing its old situation.
        marcado = m_operacional->appServer()
                      .call(QStringLiteral("AtualizaSituacaoManifesto"), {filial, viagem, serie, manifesto})
                      .toBool();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (!marcado)
        return;
    // on screen only: the server keeps the table
    m->setRecNo(linha);
    // The field can be set only between edit and post. Merging the change log then makes the new
    // value part of the loaded data, with no pending change left. A second preview of this row
    // finds it no longer waiting and skips the server call.
    m->edit();
    m->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDoManifesto::DocumentoImpresso));
    m->post();
    m->mergeChangeLog();
}

void registraTelaDeImpressaoDeManifesto()
{
    // The factory passes no broker, so the constructor falls back to the module's own connection.
    ui::registerScreen(QStringLiteral("TForm_ManifestoDeViagemImpressaoMaisNovo"),
                       [] { return new TForm_ManifestoDeViagemImpressaoMaisNovo; });
}

} // namespace cv::manifests

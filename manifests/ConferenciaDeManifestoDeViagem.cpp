/*
 * Searches the manifests of a period into a grid and prints the check listing of the chosen rows
 * as a text job. The base class builds the window, fills ClientDataSet_ViagemManifesto on a
 * search, turns the print type into a list of row numbers and hands it to the virtual imprime,
 * which a derived screen supplies. The current record of that data set is the shared state:
 * imprime moves it row by row, while campo and cabecalhoDaLinha read whichever row it stands on. A
 * search must therefore come before printing, and setRecNo before either reader.
 */
#include "manifests/ConferenciaDeManifestoDeViagem.h"

#include "manifests/Consultas.h"
#include "manifests/ControlesDaViagem.h"
#include "manifests/ListagemDeConferencia.h"
#include "manifests/PesquisaDeManifestos.h"
#include "manifests/TelasDaChegada.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

// The connection is settled in the initialiser list because the three data sets created in the
// body, and later the server clock read by the text listing, all use m_operacional.
BaseDaConferenciaDeManifesto::BaseDaConferenciaDeManifesto(const char *nome, remote::ConnectionBroker *operacional,
                                                           QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(QString::fromUtf8("Listagem para Conferência de Manifesto de Viagem"));
    // Qt deletes the window when it closes, so a screen must be created with new and not used
    // after closing; an instance on the stack would be destroyed twice.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_ViagemManifesto = registers::novoDataSet(this, "ClientDataSet_ViagemManifesto", m_operacional, geral);
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_operacional, geral);
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_operacional, geral);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Imprimir = botaoDaBarra(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    BitBtn_Configurar = botaoDaBarra(barra, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Configurar->setToolTip(QStringLiteral("Configurar Impressora"));
    BitBtn_Visualizar = botaoDaBarra(barra, "BitBtn_Visualizar", QStringLiteral("Visualizar (Tela)"));
    BitBtn_Visualizar->setToolTip(QString::fromUtf8("Visualizar Modelo de Relatório"));
    barra->addWidget(new QLabel(QString::fromUtf8("Tipo de Impressão ->"), this));
    ComboBox_TipoDeImpressao = nomeado(new QComboBox(this), "ComboBox_TipoDeImpressao");
    ComboBox_TipoDeImpressao->addItems({QStringLiteral("SELECIONADA"), QStringLiteral("TODAS")});
    ComboBox_TipoDeImpressao->setToolTip(QStringLiteral("Imprime TODOS ou somente item SELECIONADO"));
    barra->addWidget(ComboBox_TipoDeImpressao);
    BitBtn_Ajuda = botaoDaBarra(barra, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();

    TextosDaPesquisaDeManifestos textos;
    textos.origem = QStringLiteral("Filial Origem");
    textos.destino = QStringLiteral("Filial Destino");
    textos.periodo = QString::fromUtf8("Período de");
    textos.ate = QString::fromUtf8("até");
    textos.dataInicial = "DateTimePicker_Inicial";
    textos.dataFinal = "DateTimePicker_Final";
    m_pesquisa = new PesquisaDeManifestos(this, textos);
    // These members are second names for the widgets m_pesquisa made, not new ones. They must be
    // set before the connections below and before any method that reads the dates or moves the
    // focus.
    ComboBox_Origem = m_pesquisa->origem;
    ComboBox_Destino = m_pesquisa->destino;
    DateTimePicker_Inicial = m_pesquisa->inicio;
    DateTimePicker_Final = m_pesquisa->fim;
    BitBtn_Pesquisar = m_pesquisa->pesquisar;
    raiz->addLayout(m_pesquisa->linhaDoPeriodo);
    // Placed while still empty, so that it keeps its position between the search row and the grid;
    // a derived constructor runs after this one and adds its own choices to it.
    m_escolhas = new QHBoxLayout;
    raiz->addLayout(m_escolhas);

    DBGrid_Manifesto = registers::novaGrade(this, "DBGrid_Manifesto", ClientDataSet_ViagemManifesto, colunasDaListaDeManifestos(),
                                            registers::LinhaAtual::PelaSelecao);
    // One row at a time, to agree with "SELECIONADA", which prints just the data set's current
    // record.
    DBGrid_Manifesto->setSelectionMode(QAbstractItemView::SingleSelection);
    raiz->addWidget(DBGrid_Manifesto, 1);
    StatusBar = nomeado(new QLabel(QString::fromUtf8("Impressão de Manifestos"), this), "StatusBar");
    StatusBar->setFrameShape(QFrame::StyledPanel);
    raiz->addWidget(StatusBar);

    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Imprimir, &QToolButton::clicked, this, [this] { ImprimeListagemDeConferencia(false); });
    connect(BitBtn_Visualizar, &QToolButton::clicked, this, [this] { ImprimeListagemDeConferencia(true); });
    ligaConfiguracaoDaImpressora(BitBtn_Configurar, this);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &BaseDaConferenciaDeManifesto::Pesquisar);
    // F1 presses "Ajuda", which has no action of its own
    teclasDaChegada(this, [this] { BitBtn_Ajuda->click(); });

    m_pesquisa->abre(ClientDataSet_Filial);
    resize(900, 560);
}

BaseDaConferenciaDeManifesto::~BaseDaConferenciaDeManifesto() = default;

// Reads the current manifest row as text. A closed or empty data set and an unknown column all
// give an empty string, so a misspelt column name shows up as a blank and not as an error.
QString BaseDaConferenciaDeManifesto::campo(const char *nome) const
{
    const ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return {};
    const data::Field *f = m->findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

// Builds the heading from the current row, so the caller must already be on the wanted manifest.
// The values are matched to the structure by position and are nearly all strings: two of them
// swapped would still compile and print under the wrong label.
CabecalhoDaConferencia BaseDaConferenciaDeManifesto::cabecalhoDaLinha() const
{
    const shell::TConfig &c = shell::Config();
    const ClientDataSet *m = ClientDataSet_ViagemManifesto;
    // A null date becomes empty text here, so a manifest without an expected arrival prints a
    // blank and not a formatted default date.
    auto data = [m](const char *nome) {
        const data::Field *f = m->findField(QLatin1String(nome));
        return f && !f->isNull() ? text::dateTimeToStr(f->asDateTime()) : QString();
    };
    return {c.RazaoSocial, c.Sigla,  campo("Manifesto"),     campo("SiglaOrigem"),   campo("SiglaDestino"),
            data("Emissao"), data("DataPrevisaoChegada"), campo("NomeMotorista"), campo("Placa")};
}

void BaseDaConferenciaDeManifesto::OrigemChange() { m_pesquisa->origemMudou(); }

void BaseDaConferenciaDeManifesto::OrigemExit() { m_pesquisa->origemSaiu(); }

void BaseDaConferenciaDeManifesto::Pesquisar()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    abrePesquisa(m,
                 pesquisaDaConferencia(m_pesquisa->origemEscolhida(), m_pesquisa->destinoEscolhido(), DateTimePicker_Inicial->date(),
                                       DateTimePicker_Final->date()),
                 QStringLiteral("Aguarde! Pesquisando Manifesto de Viagem"));
    if (m->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado para Re-Impressão"));
        ComboBox_Origem->setFocus();
        return;
    }
    DBGrid_Manifesto->setFocus();
}

// Checks the choices, lists the rows to print and leaves the printing to imprime. The destination
// must be filled in, although the listing's heading takes its destination from the manifest row
// and not from this box.
void BaseDaConferenciaDeManifesto::ImprimeListagemDeConferencia(bool Visualizar)
{
    if (ComboBox_Destino->currentText().isEmpty()) {
        ui::showMessage(QStringLiteral("Escolha o Destino do Manifesto"));
        ComboBox_Destino->setFocus();
        return;
    }
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Manifesto para ser Impresso"));
        return;
    }
    QList<int> linhas;
    // Compared with the caption given in the constructor, so both must change together; any other
    // text means the selected row. Row numbers start at 1, as recNo does: with three manifests and
    // the second selected, "TODAS" gives 1, 2, 3 and the other choice gives 2.
    if (ComboBox_TipoDeImpressao->currentText() == QLatin1String("TODAS")) {
        for (int i = 1; i <= m->recordCount(); ++i)
            linhas.append(i);
    } else {
        linhas.append(m->recNo());
    }
    // imprime leaves the data set on the last row it printed, so the user's row is kept here and
    // put back afterwards. The range is checked again because the data set may have been closed or
    // have fewer rows by then.
    const int atual = m->recNo();
    imprime(linhas, Visualizar);
    if (m->active() && atual >= 1 && atual <= m->recordCount())
        m->setRecNo(atual);
}

// --- the text screen ----------------------------------------------------------------------

TForm_ConferenciaDeManifestoDeViagem::TForm_ConferenciaDeManifestoDeViagem(remote::ConnectionBroker *operacional, QWidget *parent)
    : BaseDaConferenciaDeManifesto("Form_ConferenciaDeManifestoDeViagem", operacional, parent)
{
}

// Prints all the rows in a single job, so the printer setup is asked once. If setup returns false
// the job is abandoned before any listing query is run.
void TForm_ConferenciaDeManifestoDeViagem::imprime(const QList<int> &linhas, bool visualizar)
{
    print::TextJob job;
    ajustaListagemDeConferencia(job.settings(), visualizar);
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    // The server is asked for its time once; later listings add the time spent in each pass.
    // Starting at 14:00:00.0, with passes of 1.2 s and 0.8 s, the second listing carries
    // 14:00:01.2 and the third 14:00:02.0.
    QDateTime emissao = registers::DataHoraDoServidor(m_operacional);
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    ClientDataSet *r = ClientDataSet_Relatorio;
    bool primeira = true;
    for (int linha : linhas) {
        // A new timer for each pass, since the elapsed time is added to a running value; one timer
        // for the whole loop would count the earlier passes again.
        QElapsedTimer gasto;
        gasto.start();
        // Has to come before the parameters and the heading, which both read the current row
        // through campo.
        m->setRecNo(linha);
        r->close();
        r->setCommandText(QString::fromUtf8(consulta::ListagemDaConferencia));
        r->params() = {data::Param{QStringLiteral("filial"), campo("Filial")},
                       data::Param{QStringLiteral("viagem"), campo("NumeroDaViagem")},
                       data::Param{QStringLiteral("manifesto"), campo("Manifesto")},
                       data::Param{QStringLiteral("serie"), campo("Serie")}};
        r->open();
        // The bills are copied out so that the data set can be closed before printing. A manifest
        // without bills is still printed, with an empty list.
        QList<ConhecimentoDaConferencia> conhecimentos;
        auto t = [r](const char *nome) { return r->fieldByName(QLatin1String(nome))->asString(); };
        for (r->first(); !r->eof(); r->next())
            conhecimentos.append({t("filialconhecimento"), t("conhecimento"), t("ciffob"), t("remetente"), t("destinatario"),
                                  t("cidade"), t("setor"), t("nomedogrupo"), t("notafiscal"),
                                  r->fieldByName(QStringLiteral("peso"))->asFloat(),
                                  r->fieldByName(QStringLiteral("volumes"))->asFloat()});
        r->close();
        // The last argument is true for the first listing of the job only: rows 1, 2, 3 pass true,
        // false, false.
        imprimeConferenciaDoManifesto(job, cabecalhoDaLinha(), conhecimentos, emissao, primeira);
        primeira = false;
        // each listing shows the server's time of its own printing
        emissao = emissao.addMSecs(gasto.elapsed());
    }
    job.close();
}

} // namespace cv::manifests

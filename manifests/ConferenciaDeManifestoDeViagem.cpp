#include "manifests/ConferenciaDeManifestoDeViagem.h"

#include "manifests/Consultas.h"
#include "manifests/ControlesDaViagem.h"
#include "manifests/DestinosPorDireito.h"
#include "manifests/ListagemDeConferencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

BaseDaConferenciaDeManifesto::BaseDaConferenciaDeManifesto(const char *nome, remote::ConnectionBroker *operacional,
                                                           QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(QString::fromUtf8("Listagem para Conferência de Manifesto de Viagem"));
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

    auto *filtro = new QHBoxLayout;
    raiz->addLayout(filtro);
    filtro->addWidget(new QLabel(QStringLiteral("Filial Origem"), this));
    ComboBox_Origem = nomeado(new QComboBox(this), "ComboBox_Origem");
    filtro->addWidget(ComboBox_Origem);
    filtro->addWidget(new QLabel(QStringLiteral("Filial Destino"), this));
    ComboBox_Destino = nomeado(new QComboBox(this), "ComboBox_Destino");
    filtro->addWidget(ComboBox_Destino);
    filtro->addWidget(new QLabel(QString::fromUtf8("Período de"), this));
    DateTimePicker_Inicial = nomeado(new QDateEdit(this), "DateTimePicker_Inicial");
    filtro->addWidget(DateTimePicker_Inicial);
    filtro->addWidget(new QLabel(QString::fromUtf8("até"), this));
    DateTimePicker_Final = nomeado(new QDateEdit(this), "DateTimePicker_Final");
    filtro->addWidget(DateTimePicker_Final);
    for (QDateEdit *d : {DateTimePicker_Inicial, DateTimePicker_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    BitBtn_Pesquisar = nomeado(new QPushButton(QStringLiteral("Pesquisar"), this), "BitBtn_Pesquisar");
    filtro->addWidget(BitBtn_Pesquisar);
    filtro->addStretch();
    m_escolhas = new QHBoxLayout;
    raiz->addLayout(m_escolhas);

    DBGrid_Manifesto = registers::novaGrade(this, "DBGrid_Manifesto", ClientDataSet_ViagemManifesto,
                                            {{QStringLiteral("SiglaOrigem"), QStringLiteral("Origem"), 70, {}},
                                             {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
                                             {QStringLiteral("Serie"), QString::fromUtf8("Série"), 60, {}},
                                             {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                             {QStringLiteral("SiglaDestino"), QStringLiteral("Destino"), 70, {}},
                                             {QStringLiteral("Emissao"), QStringLiteral("Emissao"), 90, QStringLiteral("dd/mm/yyyy")},
                                             {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                             {QStringLiteral("Situacao"), QString::fromUtf8("Situação"), 200, {}}},
                                            registers::LinhaAtual::PelaSelecao);
    DBGrid_Manifesto->setSelectionMode(QAbstractItemView::SingleSelection);
    raiz->addWidget(DBGrid_Manifesto, 1);
    StatusBar = nomeado(new QLabel(QString::fromUtf8("Impressão de Manifestos"), this), "StatusBar");
    StatusBar->setFrameShape(QFrame::StyledPanel);
    raiz->addWidget(StatusBar);

    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Imprimir, &QToolButton::clicked, this, [this] { ImprimeListagemDeConferencia(false); });
    connect(BitBtn_Visualizar, &QToolButton::clicked, this, [this] { ImprimeListagemDeConferencia(true); });
    connect(BitBtn_Configurar, &QToolButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog dialogo(&impressora, this);
        ui::runModal(dialogo);
    });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &BaseDaConferenciaDeManifesto::Pesquisar);
    connect(ComboBox_Origem, &QComboBox::activated, this, &BaseDaConferenciaDeManifesto::OrigemChange);
    ui::onFieldExit(ComboBox_Origem, [this] { OrigemExit(); });

    auto tecla = [this](const QKeySequence &k, std::function<void()> f) {
        auto *s = new QShortcut(k, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    tecla(QKeySequence(Qt::Key_Escape), [this] { close(); });
    tecla(QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        try {
            shell::CapturaTela(this);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
    // F1 presses "Ajuda", which has no action of its own
    shell::TeclaDeAjuda(this, [this] { BitBtn_Ajuda->click(); });

    DateTimePicker_Inicial->setDate(QDate::currentDate());
    DateTimePicker_Final->setDate(QDate::currentDate());
    ClientDataSet_Filial->setCommandText(QString::fromUtf8(consulta::FiliaisDaImpressao));
    ClientDataSet_Filial->open();
    for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
        m_filiais.append(entradaDaFilial(ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))->asString().trimmed(),
                                         ClientDataSet_Filial->fieldByName(QStringLiteral("Sigla"))->asString()));
    ComboBox_Origem->addItem(QLatin1String(TodasAsOrigens));
    ComboBox_Origem->addItems(m_filiais);
    ComboBox_Destino->addItem(QLatin1String(TodosOsDestinos));
    ComboBox_Destino->addItems(m_filiais);
    resize(900, 560);
}

BaseDaConferenciaDeManifesto::~BaseDaConferenciaDeManifesto() = default;

QString BaseDaConferenciaDeManifesto::campo(const char *nome) const
{
    const ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return {};
    const data::Field *f = m->findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

CabecalhoDaConferencia BaseDaConferenciaDeManifesto::cabecalhoDaLinha() const
{
    const shell::TConfig &c = shell::Config();
    const ClientDataSet *m = ClientDataSet_ViagemManifesto;
    auto data = [m](const char *nome) {
        const data::Field *f = m->findField(QLatin1String(nome));
        return f && !f->isNull() ? text::dateTimeToStr(f->asDateTime()) : QString();
    };
    return {c.RazaoSocial, c.Sigla,  campo("Manifesto"),     campo("SiglaOrigem"),   campo("SiglaDestino"),
            data("Emissao"), data("DataPrevisaoChegada"), campo("NomeMotorista"), campo("Placa")};
}

void BaseDaConferenciaDeManifesto::OrigemChange() { ComboBox_Destino->clear(); }

void BaseDaConferenciaDeManifesto::OrigemExit()
{
    const shell::TConfig &c = shell::Config();
    const QString antes = ComboBox_Destino->currentText();
    const QStringList destinos = destinosPermitidos(m_filiais, ComboBox_Origem->currentText(), c.Login, c.Nivel, c.Filial);
    ComboBox_Destino->clear();
    ComboBox_Destino->addItems(destinos);
    const int i = ComboBox_Destino->findText(antes);
    if (!antes.isEmpty() && i >= 0)
        ComboBox_Destino->setCurrentIndex(i);
}

void BaseDaConferenciaDeManifesto::Pesquisar()
{
    const QString origem = ComboBox_Origem->currentText() == QLatin1String(TodasAsOrigens) ? QString() : ComboBox_Origem->currentText();
    const QString destino =
        ComboBox_Destino->currentText() == QLatin1String(TodosOsDestinos) ? QString() : ComboBox_Destino->currentText();
    const PesquisaDeViagem p = pesquisaDaConferencia(origem, destino, DateTimePicker_Inicial->date(), DateTimePicker_Final->date());
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    m->close();
    m->setCommandText(p.sql);
    m->params() = p.params;
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Manifesto de Viagem"));
    try {
        m->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    if (m->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado para Re-Impressão"));
        ComboBox_Origem->setFocus();
        return;
    }
    DBGrid_Manifesto->setFocus();
}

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
    if (ComboBox_TipoDeImpressao->currentText() == QLatin1String("TODAS")) {
        for (int i = 1; i <= m->recordCount(); ++i)
            linhas.append(i);
    } else {
        linhas.append(m->recNo());
    }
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

void TForm_ConferenciaDeManifestoDeViagem::imprime(const QList<int> &linhas, bool visualizar)
{
    print::TextJob job;
    ajustaListagemDeConferencia(job.settings(), visualizar);
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    QDateTime emissao = registers::DataHoraDoServidor(m_operacional);
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    ClientDataSet *r = ClientDataSet_Relatorio;
    bool primeira = true;
    for (int linha : linhas) {
        QElapsedTimer gasto;
        gasto.start();
        m->setRecNo(linha);
        r->close();
        r->setCommandText(QString::fromUtf8(consulta::ListagemDaConferencia));
        r->params() = {data::Param{QStringLiteral("filial"), campo("Filial")},
                       data::Param{QStringLiteral("viagem"), campo("NumeroDaViagem")},
                       data::Param{QStringLiteral("manifesto"), campo("Manifesto")},
                       data::Param{QStringLiteral("serie"), campo("Serie")}};
        r->open();
        QList<ConhecimentoDaConferencia> conhecimentos;
        auto t = [r](const char *nome) { return r->fieldByName(QLatin1String(nome))->asString(); };
        for (r->first(); !r->eof(); r->next())
            conhecimentos.append({t("filialconhecimento"), t("conhecimento"), t("ciffob"), t("remetente"), t("destinatario"),
                                  t("cidade"), t("setor"), t("nomedogrupo"), t("notafiscal"),
                                  r->fieldByName(QStringLiteral("peso"))->asFloat(),
                                  r->fieldByName(QStringLiteral("volumes"))->asFloat()});
        r->close();
        imprimeConferenciaDoManifesto(job, cabecalhoDaLinha(), conhecimentos, emissao, primeira);
        primeira = false;
        // each listing shows the server's time of its own printing
        emissao = emissao.addMSecs(gasto.elapsed());
    }
    job.close();
}

} // namespace cv::manifests

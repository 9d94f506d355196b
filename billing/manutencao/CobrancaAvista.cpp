#include "billing/manutencao/CobrancaAvista.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

constexpr auto kAguardando = "AGUARDANDO IMPRESSAO";

// The waiting receipts of the session's branch; `faixa` adds the number range and series.
QString selecaoDaCobranca(bool faixa)
{
    return QStringLiteral(
               "Select Cr.Empresa, CR.Fatura, CR.SerieDaFatura, CR.Cnpj, CR.Emissao, CR.ValorDaFatura, Cl.RazaoSocial,"
               " Cl.TipoDeEndereco, Cl.Endereco, Cl.Numero, Cl.Bairro, Cl.Cidade, Cl.Uf,C.FilialDestino,Cl.Cep From ContaReceber Cr"
               " inner join Cliente Cl on (Cr.Cnpj=Cl.Cnpj) inner join ContaReceberConhecimento CRC on (Cr.Empresa=CRC.Empresa and"
               " Cr.SerieDaFatura=CRC.SerieDaFatura and Cr.Fatura=CRC.Fatura) inner join Conhecimento C on"
               " (C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle) where Cr.SerieDaFatura='A' || C.FilialDestino"
               " and Cr.SituacaoImpressao=:SituacaoImpressao")
         + (faixa ? QStringLiteral(" and  Cr.Fatura >=:FaturaInicial and Cr.Fatura <= :FaturaFinal and Cr.SerieDaFatura=:SerieDaFatura")
                  : QString())
         + QStringLiteral(" and C.FilialLancamento=:FilialLancamento Order By Cr.Empresa, Cr.SerieDaFatura, Cr.Fatura");
}

QString campoDoRecibo(const data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

// A number typed in a range field to eight digits; other text stays as typed.
void completaNumero(QLineEdit *e)
{
    bool numero = false;
    e->text().trimmed().toLongLong(&numero);
    if (numero)
        e->setText(shell::IncrementaComZeros(e->text().trimmed(), 0, 8));
}

} // namespace

print::TextSettings configuracaoDaCobrancaAvista()
{
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.lines = 33;
    s.columns = 133;
    s.pitch = print::Pitch::S12cpp;
    s.testPort = false;
    s.useSpooler = true;
    s.title = QString::fromUtf8("Recibo de Cobrança a vista");
    s.preview.enabled = false;
    return s;
}

void imprimeCobrancaAvista(print::TextJob &job, const data::ClientDataSet &ds)
{
    auto c = [&ds](const char *n) { return campoDoRecibo(ds, n); };
    const QString fatura = c("Fatura").trimmed();
    job.print(1, 15, QStringLiteral("RECIBO DE COBRANCA A VISTA ") + fatura, print::Expanded);
    job.print(3, 3, QStringLiteral("FILIAL DE ORIGEM  : ") + c("SerieDaFatura").mid(1, 2));
    job.print(5, 3, QStringLiteral("CONHECIMENTO      : ") + fatura);
    const data::Field *emissao = ds.findField(QStringLiteral("Emissao"));
    job.print(5, 40, QStringLiteral("EMISSAO: ") + (emissao && !emissao->isNull() ? text::dateTimeToStr(emissao->asDateTime()) : QString()));
    job.print(5, 65, QStringLiteral("VALOR : "));
    const data::Field *valor = ds.findField(QStringLiteral("ValorDaFatura"));
    job.printNumber(5, 73, QStringLiteral("###,##0.00"), valor ? valor->asFloat() : 0);
    job.print(7, 3, QStringLiteral("CLIENTE           : ") + c("RazaoSocial"));
    job.print(9, 3, QString::fromUtf8("ENDEREÇO          : ") + c("TipoDeEndereco").trimmed() + u' ' + c("Endereco").trimmed() + u' '
                        + c("Numero").trimmed());
    job.print(10, 3, QString(20, u' ') + c("Cidade").trimmed() + u' ' + c("Uf"));
    job.print(11, 3, QString(20, u' ') + c("Cep"));
    job.print(15, 3, QStringLiteral("RELACAO DE ENTREGA: ______________________   COBRADOR/MOTORISTA ________________________"));
    job.print(17, 3, QStringLiteral("CHEQUE (  )         DINHEIRO (  )            NAO PAGOU (  )"));
    job.print(19, 3, QStringLiteral("MOTIVO/OBSERVACAO : ____________________________________________________________________"));
    job.print(21, 3, QString(88, u'_'));
    job.print(23, 3, QString(88, u'_'));
    job.print(32, 1, QString(88, u'-'));
}

TForm_ImpressaoDeCobrancaAvista::TForm_ImpressaoDeCobrancaAvista(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_ImpressaoDeCobrancaAvista"));
    setWindowTitle(QString::fromUtf8("Impressão de Recibo de Cobrança as Vista"));
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Fatura = registers::novoDataSet(this, "ClientDataSet_Fatura", m_operacional, QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    auto botao = [this](QLayout *l, const char *nome, const QString &t) {
        auto *b = new QPushButton(t, this);
        b->setObjectName(QLatin1String(nome));
        l->addWidget(b);
        return b;
    };
    BitBtn_Imprimir = botao(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir     "));
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Nota Fiscal de Serviço"));
    BitBtn_Configurar = botao(barra, "BitBtn_Configurar", QStringLiteral("  Configurar    "));
    BitBtn_Ajuda = botao(barra, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botao(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    raiz->addLayout(barra);
    auto *modo = new QHBoxLayout;
    ComboBox_Localizar = new QComboBox(this);
    ComboBox_Localizar->setObjectName(QStringLiteral("ComboBox_Localizar"));
    ComboBox_Localizar->addItems({QString::fromUtf8("Aguardando Impressão"), QString::fromUtf8("Re Impressão")});
    modo->addWidget(new QLabel(QStringLiteral("Localizar"), this));
    modo->addWidget(ComboBox_Localizar);
    Panel_Consultar = new QWidget(this);
    auto *consultar = new QHBoxLayout(Panel_Consultar);
    consultar->setContentsMargins(0, 0, 0, 0);
    Button_Consultar = botao(consultar, "Button_Consultar", QStringLiteral("Consultar"));
    Panel_Faixa = new QWidget(this);
    auto *faixa = new QHBoxLayout(Panel_Faixa);
    faixa->setContentsMargins(0, 0, 0, 0);
    Edit_CTInicial = new QLineEdit(Panel_Faixa);
    Edit_CTInicial->setObjectName(QStringLiteral("Edit_CTInicial"));
    Edit_CTFinal = new QLineEdit(Panel_Faixa);
    Edit_CTFinal->setObjectName(QStringLiteral("Edit_CTFinal"));
    for (QLineEdit *e : {Edit_CTInicial, Edit_CTFinal})
        e->setMaxLength(8);
    faixa->addWidget(new QLabel(QStringLiteral("Conhecimento"), Panel_Faixa));
    faixa->addWidget(Edit_CTInicial);
    faixa->addWidget(new QLabel(QStringLiteral("a"), Panel_Faixa));
    faixa->addWidget(Edit_CTFinal);
    Button_Pesquisar = botao(faixa, "Button_Pesquisar", QStringLiteral("Pesquisar"));
    Panel_Faixa->hide();
    modo->addWidget(Panel_Consultar);
    modo->addWidget(Panel_Faixa);
    modo->addStretch(1);
    raiz->addLayout(modo);
    DBGrid_Conhecimento = registers::novaGrade(this, "DBGrid_Conhecimento", ClientDataSet_Fatura,
                                               {{QStringLiteral("Empresa"), QStringLiteral("Empresa"), 60, {}},
                                                {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 80, {}},
                                                {QStringLiteral("SerieDaFatura"), QString::fromUtf8("Série"), 50, {}},
                                                {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, {}},
                                                {QStringLiteral("ValorDaFatura"), QStringLiteral("Valor"), 90, QStringLiteral("###,##0.00")},
                                                {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 260, {}},
                                                {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 60, {}}},
                                               registers::LinhaAtual::PelaSelecao);
    raiz->addWidget(DBGrid_Conhecimento, 1);
    resize(820, 420);

    connect(ComboBox_Localizar, &QComboBox::currentIndexChanged, this, [this](int i) {
        Panel_Consultar->setVisible(i == 0);
        Panel_Faixa->setVisible(i != 0);
    });
    connect(Edit_CTInicial, &QLineEdit::editingFinished, this, [this] {
        completaNumero(Edit_CTInicial);
        Edit_CTFinal->setText(Edit_CTInicial->text());
    });
    connect(Edit_CTFinal, &QLineEdit::editingFinished, this, [this] { completaNumero(Edit_CTFinal); });
    connect(Button_Consultar, &QPushButton::clicked, this, &TForm_ImpressaoDeCobrancaAvista::Consultar);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_ImpressaoDeCobrancaAvista::Pesquisar);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_ImpressaoDeCobrancaAvista::Imprimir);
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog(&impressora, this).exec();
    });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_ImpressaoDeCobrancaAvista::Consultar()
{
    if (shell::AbreConsulta(*ClientDataSet_Fatura, selecaoDaCobranca(false),
                            {{QStringLiteral("SituacaoImpressao"), QLatin1String(kAguardando)},
                             {QStringLiteral("FilialLancamento"), shell::Config().Filial}})
        && ClientDataSet_Fatura->isEmpty())
        ui::showMessage(QString::fromUtf8("Não há Recibo de Cobrança a Vista Aguardando Impressão"));
}

void TForm_ImpressaoDeCobrancaAvista::Pesquisar()
{
    const QString filial = shell::Config().Filial;
    if (shell::AbreConsulta(*ClientDataSet_Fatura, selecaoDaCobranca(true),
                            {{QStringLiteral("SituacaoImpressao"), QLatin1String(kAguardando)},
                             {QStringLiteral("FaturaInicial"), Edit_CTInicial->text().trimmed()},
                             {QStringLiteral("FaturaFinal"), Edit_CTFinal->text().trimmed()},
                             {QStringLiteral("SerieDaFatura"), (QStringLiteral("A") + filial).left(3)},
                             {QStringLiteral("FilialLancamento"), filial}})
        && ClientDataSet_Fatura->isEmpty())
        ui::showMessage(QString::fromUtf8("Cobrança a Vista não Localizada para Impressão"));
}

// The receipts are marked printed only once their job went out: a cancelled or failed job
// leaves them waiting.
void TForm_ImpressaoDeCobrancaAvista::Imprimir()
{
    if (!ClientDataSet_Fatura->active() || ClientDataSet_Fatura->isEmpty())
        return;
    print::TextJob job(configuracaoDaCobrancaAvista());
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    QList<QStringList> impressas;
    const int atual = ClientDataSet_Fatura->recNo(), ultima = ClientDataSet_Fatura->recordCount();
    for (int linha = atual; linha <= ultima; ++linha) {
        ClientDataSet_Fatura->setRecNo(linha);
        if (linha > atual)
            job.newPage();
        imprimeCobrancaAvista(job, *ClientDataSet_Fatura);
        impressas.append({campoDoRecibo(*ClientDataSet_Fatura, "Empresa"), campoDoRecibo(*ClientDataSet_Fatura, "SerieDaFatura"),
                          campoDoRecibo(*ClientDataSet_Fatura, "Fatura")});
    }
    ClientDataSet_Fatura->setRecNo(atual);
    if (job.closeAndTell() == print::TextJob::Outcome::NotPrinted)
        return;
    try {
        for (const QStringList &k : impressas)
            m_operacional->appServer().call(QStringLiteral("FaturaImpressa"), {k[0], k[1], k[2]});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_ImpressaoDeCobrancaAvista::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else if (e->key() == Qt::Key_F1)
        BitBtn_Ajuda->click();
    else if (!registers::capturaNoCtrlK(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing

#include "billoflading/ConhecimentoNumero.h"

#include "billoflading/ConsultasDasOperacoes.h"
#include "billoflading/OperacoesCtrcVantorel.h"
#include "billoflading/OperacoesPorNumero.h"
#include "billoflading/PorNumeroRegras.h"
#include "invoices/CtrcNf.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

QString u8Num(const char *t) { return QString::fromUtf8(t); }


data::ClientDataSet *conjuntoDoNumero(QObject *pai, const char *nome, remote::ConnectionBroker *b, const char *provider)
{
    auto *ds = new data::ClientDataSet(pai);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(b);
    ds->setProviderName(QLatin1String(provider));
    return ds;
}

QLineEdit *campoDoNumero(const char *nome, const QString &texto = {})
{
    auto *e = new QLineEdit(texto);
    e->setObjectName(QLatin1String(nome));
    return e;
}

QLabel *rotuloDoNumero(const char *nome)
{
    auto *l = new QLabel;
    l->setObjectName(QLatin1String(nome));
    l->setMinimumWidth(260);
    l->setStyleSheet(QStringLiteral("border: 1px solid #9a9a9a; background: white; padding: 2px;"));
    return l;
}

} // namespace

TForm_ConhecimentoNumero::TForm_ConhecimentoNumero(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                   QWidget *parent)
    : QWidget(parent), m_licenca(brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_ConhecimentoNumero"));
    setWindowTitle(QStringLiteral("Substituir Numero do Conhecimento"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 560);

    ClientDataSet_Cto = conjuntoDoNumero(this, "ClientDataSet_Cto", m_licenca, "DataSetProvider_Geral");
    ClientDataSet_NotaFiscal = conjuntoDoNumero(this, "ClientDataSet_NotaFiscal", m_licenca, "DataSetProvider_Geral");
    ClientDataSet_NotaFiscal->setCommandText(QString::fromUtf8(operacoes::SqlNotasDoCto));
    ClientDataSet_CNFMaisDeUma = conjuntoDoNumero(this, "ClientDataSet_CNFMaisDeUma", m_licenca, "DataSetProvider_CNFMaisDeUma");
    ClientDataSet_Geral = conjuntoDoNumero(this, "ClientDataSet_Geral", m_licenca, "DataSetProvider_Geral");

    auto *raiz = new QVBoxLayout(this);
    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Consultar por")));
    ComboBox_Consulta = new QComboBox;
    ComboBox_Consulta->setObjectName(QStringLiteral("ComboBox_Consulta"));
    ComboBox_Consulta->addItems({QStringLiteral("Conhecimento"), QStringLiteral("Nota Fiscal")});
    busca->addWidget(ComboBox_Consulta);

    Panel_Conhecimento = new QWidget;
    Panel_Conhecimento->setObjectName(QStringLiteral("Panel_Conhecimento"));
    auto *pc = new QHBoxLayout(Panel_Conhecimento);
    pc->setContentsMargins(0, 0, 0, 0);
    MaskEdit_Serie = campoDoNumero("MaskEdit_Serie", QStringLiteral("UNI"));
    MaskEdit_Filial = campoDoNumero("MaskEdit_Filial", shell::Config().Filial);
    MaskEdit_Antigo = campoDoNumero("MaskEdit_Antigo");
    MaskEdit_Serie->setMaximumWidth(70);
    MaskEdit_Filial->setMaximumWidth(40);
    pc->addWidget(new QLabel(QString::fromUtf8("Série Cnh")));
    pc->addWidget(MaskEdit_Serie);
    pc->addWidget(new QLabel(QStringLiteral("Filial")));
    pc->addWidget(MaskEdit_Filial);
    pc->addWidget(new QLabel(QStringLiteral("Cnh")));
    pc->addWidget(MaskEdit_Antigo);
    busca->addWidget(Panel_Conhecimento, 1);

    Panel_NotaFiscal = new QWidget;
    Panel_NotaFiscal->setObjectName(QStringLiteral("Panel_NotaFiscal"));
    auto *pn = new QHBoxLayout(Panel_NotaFiscal);
    pn->setContentsMargins(0, 0, 0, 0);
    MaskEdit_NotaFiscal = campoDoNumero("MaskEdit_NotaFiscal");
    pn->addWidget(new QLabel(QStringLiteral("Nota Fiscal")));
    pn->addWidget(MaskEdit_NotaFiscal);
    busca->addWidget(Panel_NotaFiscal, 1);
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Consultar Conhecimento"));
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    busca->addWidget(BitBtn_Pesquisar);
    raiz->addLayout(busca);

    auto *dados = new QFormLayout;
    Label_Emissao = rotuloDoNumero("DBText_DataDeEmissao");
    Label_Frete = rotuloDoNumero("DBText_FreteTotal");
    Label_Remetente = rotuloDoNumero("DBText_Remetente");
    Label_Destinatario = rotuloDoNumero("DBText_Destinatario");
    Label_Conhecimento = rotuloDoNumero("DBText_Conhecimento");
    dados->addRow(QStringLiteral("Conhecimento"), Label_Conhecimento);
    dados->addRow(QString::fromUtf8("Emissão"), Label_Emissao);
    dados->addRow(QStringLiteral("Frete Total"), Label_Frete);
    dados->addRow(QStringLiteral("Remetente"), Label_Remetente);
    dados->addRow(QString::fromUtf8("Destinatário"), Label_Destinatario);
    raiz->addLayout(dados);
    DBGrid_NotaFiscal = shell::CriaGradeConsulta(this, ClientDataSet_NotaFiscal,
                                                 {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}},
                                                  {QStringLiteral("SerieDaNota"), QString::fromUtf8("Série"), 50, {}},
                                                  {QStringLiteral("Servico"), QStringLiteral("Servico"), 60, {}},
                                                  {QStringLiteral("Volumes"), QStringLiteral("Vol"), 60, {}},
                                                  {QStringLiteral("Peso"), QStringLiteral("Peso"), 80, QStringLiteral("#,##0.000")},
                                                  {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 110, QStringLiteral("#,##0.00")}},
                                                 QStringLiteral("DBGrid_NotaFiscal"));
    raiz->addWidget(DBGrid_NotaFiscal, 1);

    auto *novo = new QHBoxLayout;
    novo->addWidget(new QLabel(QString::fromUtf8("Novo Número")));
    MaskEdit_Novo = campoDoNumero("MaskEdit_Novo");
    novo->addWidget(MaskEdit_Novo);
    BitBtn_Atualizar = new QPushButton(QString::fromUtf8("Confirmar Novo Número"));
    BitBtn_Atualizar->setObjectName(QStringLiteral("BitBtn_Atualizar"));
    BitBtn_Atualizar->setEnabled(false);
    novo->addWidget(BitBtn_Atualizar);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setShortcut(Qt::Key_Escape);
    novo->addStretch();
    novo->addWidget(fechar);
    raiz->addLayout(novo);

    connect(ComboBox_Consulta, &QComboBox::currentIndexChanged, this, &TForm_ConhecimentoNumero::ComboBox_ConsultaChange);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ConhecimentoNumero::Pesquisar);
    connect(BitBtn_Atualizar, &QPushButton::clicked, this, &TForm_ConhecimentoNumero::Atualizar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(MaskEdit_Antigo, &QLineEdit::editingFinished, this, [this] {
        if (completaNumero(MaskEdit_Antigo, false))
            BitBtn_Pesquisar->setFocus();
    });
    connect(MaskEdit_Novo, &QLineEdit::editingFinished, this, [this] {
        if (completaNumero(MaskEdit_Novo, true))
            BitBtn_Atualizar->setFocus();
    });
    connect(MaskEdit_NotaFiscal, &QLineEdit::editingFinished, BitBtn_Pesquisar, qOverload<>(&QWidget::setFocus));
    ComboBox_ConsultaChange();
    ComboBox_Consulta->setFocus();
}

QLineEdit *TForm_ConhecimentoNumero::campoDaConsulta() const
{
    return ComboBox_Consulta->currentIndex() == 1 ? MaskEdit_NotaFiscal : MaskEdit_Antigo;
}

void TForm_ConhecimentoNumero::ComboBox_ConsultaChange()
{
    const bool nota = ComboBox_Consulta->currentIndex() == 1;
    Panel_Conhecimento->setVisible(!nota);
    Panel_NotaFiscal->setVisible(nota);
    BitBtn_Pesquisar->setText(nota ? QStringLiteral("Consultar Nota Fiscal") : QStringLiteral("Consultar Conhecimento"));
    campoDaConsulta()->setFocus();
}

// Pads a typed number to 8 digits; a text with anything but digits is refused.
bool TForm_ConhecimentoNumero::completaNumero(QLineEdit *campo, bool esvaziaSeInvalido)
{
    if (campo->text().isEmpty())
        return true;
    const std::optional<QString> n = numeroDigitado(campo->text().trimmed(), LarguraDoNumero);
    if (!n) {
        ui::showMessage(u8Num("Digite Apenas Numero para este Campo!"));
        if (esvaziaSeInvalido)
            campo->clear();
        campo->setFocus();
        return false;
    }
    campo->setText(*n);
    return true;
}

void TForm_ConhecimentoNumero::abreConhecimento(const QString &sql, const QString &p0, const QString &p1, const QString &p2)
{
    ClientDataSet_NotaFiscal->close();
    ClientDataSet_Cto->close();
    ClientDataSet_Cto->setCommandText(sql);
    ClientDataSet_Cto->setParam(QStringLiteral("P0"), p0);
    ClientDataSet_Cto->setParam(QStringLiteral("P1"), p1);
    if (!p2.isNull())
        ClientDataSet_Cto->setParam(QStringLiteral("P2"), p2);
    ClientDataSet_Cto->open();
    mostraConhecimento();
}

void TForm_ConhecimentoNumero::mostraConhecimento()
{
    const bool tem = ClientDataSet_Cto->active() && !ClientDataSet_Cto->isEmpty();
    const auto campo = [&](const char *n) {
        return tem ? ClientDataSet_Cto->fieldByName(QLatin1String(n))->asString().trimmed() : QString();
    };
    Label_Conhecimento->setText(campo("Conhecimento"));
    Label_Emissao->setText(tem ? dataHoraDoCampo(ClientDataSet_Cto->fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime())
                               : QString());
    Label_Frete->setText(tem ? text::formatFloat(QStringLiteral("#,##0.00"), ClientDataSet_Cto->fieldByName(QStringLiteral("FreteTotal"))->asFloat())
                             : QString());
    Label_Remetente->setText(campo("Remetente"));
    Label_Destinatario->setText(campo("Destinatario"));
}

void TForm_ConhecimentoNumero::Pesquisar()
{
    BitBtn_Atualizar->setEnabled(false);
    if (ComboBox_Consulta->currentIndex() == 0) {
        if (!completaNumero(MaskEdit_Antigo, false))
            return;
        abreConhecimento(QString::fromUtf8(operacoes::SqlCtoPorNumero), MaskEdit_Filial->text(), MaskEdit_Serie->text(), MaskEdit_Antigo->text());
        confere();
        return;
    }
    const QString nota = MaskEdit_NotaFiscal->text().trimmed();
    if (nota.isEmpty())
        return;
    m_licenca->appServer().call(QStringLiteral("NFMaisDeUma"), {nota, QString()});
    ClientDataSet_CNFMaisDeUma->close();
    ClientDataSet_CNFMaisDeUma->open();
    QString filial, controle;
    if (ClientDataSet_CNFMaisDeUma->isEmpty()) {
        ui::showMessage(u8Num("Nota Fiscal não Cadastrada"));
        MaskEdit_NotaFiscal->setFocus();
        return;
    }
    if (ClientDataSet_CNFMaisDeUma->recordCount() == 1) {
        filial = ClientDataSet_CNFMaisDeUma->fieldByName(QStringLiteral("FilialLancamento"))->asString().left(2);
        controle = ClientDataSet_CNFMaisDeUma->fieldByName(QStringLiteral("Controle"))->asString();
    } else {
        const auto escolha = escolheConhecimento ? escolheConhecimento(nota) : [&nota] {
            QString numero = nota, filialEscolhida;
            invoices::PesquisaConhecimentoPelaNota(numero, QStringLiteral("COMUM"), filialEscolhida);
            return std::pair<QString, QString>{filialEscolhida, numero};
        }();
        filial = escolha.first;
        controle = escolha.second;
        if (filial.trimmed().isEmpty()) {
            MaskEdit_NotaFiscal->setFocus();
            return;
        }
    }
    abreConhecimento(QString::fromUtf8(operacoes::SqlCtoPorChave), filial, controle, QString());
    if (ClientDataSet_Cto->isEmpty()) {
        ui::showMessage(u8Num("Conhecimento não Cadastrado"));
        return;
    }
    confere();
}

// The refusals of a grouped, cancelled or invoiced bill keep it on screen with the confirmation
// disabled; with no bill shown the confirmation stays disabled too, so an empty key is never sent.
void TForm_ConhecimentoNumero::confere()
{
    if (!ClientDataSet_Cto->active() || ClientDataSet_Cto->isEmpty())
        return;
    BitBtn_Atualizar->setEnabled(true);
    const QString situacao = ClientDataSet_Cto->fieldByName(QStringLiteral("SituacaoDaImpressaoDoCtrc"))->asString().trimmed();
    const QString filial = ClientDataSet_Cto->fieldByName(QStringLiteral("FilialLancamento"))->asString();
    const QString controle = ClientDataSet_Cto->fieldByName(QStringLiteral("Controle"))->asString();
    if (situacao == QLatin1String(SituacaoAgrupado) || situacao == QLatin1String(SituacaoCancelado)) {
        ui::showMessage(mensagemDeSituacaoSemRenumeracao(situacao));
        BitBtn_Atualizar->setEnabled(false);
        return;
    }
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(operacoes::SqlFaturaDoCto));
    ClientDataSet_Geral->setParam(QStringLiteral("P0"), filial);
    ClientDataSet_Geral->setParam(QStringLiteral("P1"), controle);
    ClientDataSet_Geral->open();
    const bool faturado = !ClientDataSet_Geral->isEmpty();
    ClientDataSet_Geral->close();
    if (faturado) {
        ui::showMessage(mensagemDeFaturadoSemRenumeracao());
        BitBtn_Atualizar->setEnabled(false);
        return;
    }
    ClientDataSet_NotaFiscal->setParam(QStringLiteral("FilialLancamento"), filial);
    ClientDataSet_NotaFiscal->setParam(QStringLiteral("Controle"), controle);
    ClientDataSet_NotaFiscal->open();
    MaskEdit_Novo->setFocus();
}

void TForm_ConhecimentoNumero::Atualizar()
{
    if (!ClientDataSet_Cto->active() || ClientDataSet_Cto->isEmpty())
        return;
    const std::optional<QString> novo = numeroDigitado(MaskEdit_Novo->text().trimmed(), LarguraDoNumero);
    if (!novo || MaskEdit_Novo->text().trimmed().isEmpty()) {
        ui::showMessage(u8Num("Digite Apenas Numero para este Campo!"));
        MaskEdit_Novo->setFocus();
        return;
    }
    MaskEdit_Novo->setText(*novo);
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(operacoes::SqlNumeroUsado));
    ClientDataSet_Geral->setParam(QStringLiteral("P0"), MaskEdit_Filial->text().trimmed());
    ClientDataSet_Geral->setParam(QStringLiteral("P1"), MaskEdit_Serie->text().trimmed());
    ClientDataSet_Geral->setParam(QStringLiteral("P2"), *novo);
    ClientDataSet_Geral->open();
    const bool existe = !ClientDataSet_Geral->isEmpty();
    ClientDataSet_Geral->close();
    if (existe) {
        ui::showMessage(u8Num("Este Conhecimento já existe, não pode ser Trocado o Número"));
        campoDaConsulta()->setFocus();
        return;
    }
    if (!ui::askYesNo(u8Num("Deseja Alterar o Número do Conhecimento ") + MaskEdit_Antigo->text().trimmed() + u8Num(" para este Núemro ") +
                      *novo + QStringLiteral(" ?")))
        return;
    bool alterou = false;
    try {
        alterou = m_operacional->appServer()
                      .call(QStringLiteral("AlterarNumeroDoConhecimento"),
                            {ClientDataSet_Cto->fieldByName(QStringLiteral("FilialLancamento"))->asString(),
                             ClientDataSet_Cto->fieldByName(QStringLiteral("Controle"))->asString(), *novo})
                      .toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());   // the server's own check of the same rules
    }
    if (!alterou)
        return;
    BitBtn_Atualizar->setEnabled(false);
    ClientDataSet_Cto->close();
    ClientDataSet_NotaFiscal->close();
    mostraConhecimento();
    campoDaConsulta()->setFocus();
}

} // namespace cv::billoflading

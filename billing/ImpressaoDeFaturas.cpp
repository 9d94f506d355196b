/*
 * Sets up the invoice print screen on top of ImpressaoDeFaturasBase and decides how its current
 * row is printed. The configuration goes into the base constructor, which builds the widgets; the
 * constructor here then adds the bearer choice, loads the bearers and the branch's form, and opens
 * the batch navigator. During a run the base calls imprimeAtual, which picks a layout code and
 * hands it to the base's imprimeFatura.
 */
#include "billing/ImpressaoDeFaturas.h"

#include "billing/ConsultasDaImpressaoDeFaturas.h"
#include "billing/Consultas.h"
#include "billing/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace cv::billing {

namespace sql = consultas::impressaoDeFaturas;

namespace {

// Complete before the base constructor runs, because that constructor lays out the widgets from
// it; values set later would not change them.
ConfiguracaoDaImpressaoDeFaturas configuracaoDasFaturas()
{
    ConfiguracaoDaImpressaoDeFaturas c;
    c.nome = QStringLiteral("Form_ImpressaoDeFaturas");
    c.titulo = QString::fromUtf8("Impressão de Faturas");
    c.nomeDaGrade = QStringLiteral("DBGrid_Fatura");
    // the batch selection is offered: the screen handles it and the office prints by batch
    c.selecoes = {{QString::fromUtf8("Não Impressos"), SelecaoDeFaturas::NaoImpressos},
                  {QString::fromUtf8("Por Número de Fatura"), SelecaoDeFaturas::PorNumero},
                  {QString::fromUtf8("Por Número de Lote"), SelecaoDeFaturas::PorLote}};
    c.copiaAoSairDaEmpresaESerie = true;
    c.sqlNaoImpressos = QString::fromUtf8(sql::NaoImpressos);
    c.sqlPorNumero = QString::fromUtf8(sql::FaturasPorNumero);
    c.sqlPorLote = QString::fromUtf8(sql::FaturasPorLote);
    c.sqlLotes = QString::fromUtf8(consultas::LotesRecentes);
    c.rotuloDoVisualizar = QStringLiteral("Visualizar Fatura");
    c.nomeDoVisualizar = QStringLiteral("CheckBox_Visualizar");
    return c;
}

} // namespace

TForm_ImpressaoDeFaturas::TForm_ImpressaoDeFaturas(remote::ConnectionBroker *faturamento, QWidget *parent)
    : ImpressaoDeFaturasBase(configuracaoDasFaturas(), faturamento, parent)
{
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_FormularioSerie = data::conjuntoNomeado(this, "ClientDataSet_FormularioSerie", this->faturamento(), geral);
    ClientDataSet_Conta = data::conjuntoNomeado(this, "ClientDataSet_Conta", this->faturamento(), geral, sql::Contas);
    ComboBox_Portador = new QComboBox;
    ComboBox_Portador->setObjectName(QStringLiteral("ComboBox_Portador"));
    ComboBox_Portador->setMinimumWidth(280);
    linhaDaTela()->addWidget(new QLabel(QStringLiteral("Portador")));
    linhaDaTela()->addWidget(ComboBox_Portador);
    linhaDaTela()->addStretch();

    // One entry per row, in the dataset's row order: imprimeAtual relies on this to get from the
    // chosen entry back to its row. Skipping or sorting entries here would pair a bearer with
    // another one's receipt setting.
    ClientDataSet_Conta->open();
    for (ClientDataSet_Conta->first(); !ClientDataSet_Conta->eof(); ClientDataSet_Conta->next())
        ComboBox_Portador->addItem(ClientDataSet_Conta->fieldByName(QStringLiteral("CodigoDaConta"))->asString().trimmed() + u'-'
                                   + ClientDataSet_Conta->fieldByName(QStringLiteral("Descricao"))->asString().trimmed());
    ComboBox_Portador->setCurrentIndex(ComboBox_Portador->count() > 0 ? 0 : -1);
    // Connected after the fill, so adding entries does not fire it. Choosing another bearer closes
    // the list, and the invoices have to be searched again.
    connect(ComboBox_Portador, &QComboBox::currentIndexChanged, this, [this] { SelecionarChange(); });

    ClientDataSet_FormularioSerie->setCommandText(QString::fromUtf8(sql::FormularioDaFilial));
    ClientDataSet_FormularioSerie->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    ClientDataSet_FormularioSerie->open();
    abreLotes();
    // The base ticks this box; unticked, a run goes on from the current row to the last.
    if (instalacao::imprimeFaturasAteOFim(shell::Config()))
        CheckBox_Marcado->setChecked(false);
}

ImpressaoDeFaturasBase::Resultado TForm_ImpressaoDeFaturas::imprimeAtual()
{
    QString codigo;
    bool visualizar = false;
    if (instalacao::imprimeNoFormularioDaFilial(shell::Config())) {
        data::ClientDataSet &f = *ClientDataSet_FormularioSerie;
        // A branch without a form row gives an empty code. On this path visualizar stays false, so
        // the preview box has no effect.
        codigo = f.isEmpty() ? QString() : f.fieldByName(QStringLiteral("CodigoDoFormulario"))->asString();
    } else {
        data::ClientDataSet &c = *ClientDataSet_Conta;
        const int i = ComboBox_Portador->currentIndex();
        bool recibo = false;
        if (i >= 0 && i < c.recordCount()) {
            // Combo entries count from 0 and records from 1: entry 2 is record 3.
            c.setRecNo(i + 1);
            recibo = c.fieldByName(QStringLiteral("ImpReciboNaFatura"))->asString().trimmed() == QLatin1String("SIM");
        }
        codigo = recibo ? QStringLiteral("FARC") : QStringLiteral("0000");
        visualizar = CheckBox_Visualizar->isChecked();
    }
    return imprimeFatura(codigo, visualizar);
}

} // namespace cv::billing

/*
 * Builds the criteria screen of one text report and turns its choices into pages. The constructor
 * lays out the fields and fills the branch list through the financial broker. MontaRelatorio later
 * reads those widgets, runs one parameterised statement on the same broker, copies each record
 * into a plain row and hands the filled structure to RelatorioCentroCustoConta. The licence broker
 * serves just for the server date in the heading. The branch code travels inside the combo text,
 * so the way the list is written and the way the choice is read have to agree.
 */
#include "finance/reports/RelatarioCentroCustoConta.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;

// Both brokers default to null in the declaration; the shared ones of dmConexao stand in for those
// not given. Callers that pass their own keep the whole screen, list and printout, on them.
TForm_RelatarioCentroCustoConta::TForm_RelatarioCentroCustoConta(remote::ConnectionBroker *financeiro, remote::ConnectionBroker *licenca,
                                                                 QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelatarioCentroCustoConta"), QString::fromUtf8(TituloCentroCustoConta),
                      shell::BarraDoRelatorio::doTopo(QStringLiteral("&Imprimir"), false), parent),
      m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento)),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca))
{
    resize(560, 180);
    QFormLayout *campos = criterios();
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    campos->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    auto *periodo = new QHBoxLayout;
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    for (QDateEdit *e : {DateEdit_Inicio, DateEdit_Fim}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    periodo->addWidget(DateEdit_Inicio);
    periodo->addWidget(new QLabel(u8("Até"), this));
    periodo->addWidget(DateEdit_Fim);
    periodo->addStretch(1);
    campos->addRow(u8("Período de"), periodo);
    // the printout reads no apportionment choice
    CheckBox_Rateado = new QCheckBox(u8("Relatório Rateado"), this);
    CheckBox_Rateado->setObjectName(QStringLiteral("CheckBox_Rateado"));
    CheckBox_Rateado->setChecked(true);
    campos->addRow(QString(), CheckBox_Rateado);
    raiz()->addStretch(1);
    // The read comes after every widget exists, because it writes straight into ComboBox_Filial.
    protegido([this] {
        data::ClientDataSet ds;
        ds.setRemoteServer(m_financeiro);
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QString::fromUtf8(consultas::FiliaisMenosFR));
        ds.setParam(QStringLiteral("P0"), QStringLiteral("FR"));
        ds.open();
        // An entry starts with the first field of the record and a hyphen, such as 01-CENTRO.
        // MontaRelatorio keeps the first two characters, so the code must stay in front.
        for (int i = 0; i < ds.recordCount(); ++i)
            ComboBox_Filial->addItem(ds.valueAt(i, ds.field(0)).toString().trimmed() + QLatin1Char('-')
                                     + ds.valueAt(i, ds.field(1)).toString().trimmed());
        if (ComboBox_Filial->count() > 0)
            ComboBox_Filial->setCurrentIndex(0);
    });
}

std::optional<print::PageDocument> TForm_RelatarioCentroCustoConta::MontaRelatorio()
{
    DadosCentroCustoConta d;
    d.inicio = DateEdit_Inicio->date();
    d.fim = DateEdit_Fim->date();
    data::ClientDataSet ds;
    ds.setRemoteServer(m_financeiro);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QString::fromUtf8(consultas::CentroCustoConta));
    ds.setParam(QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2));
    // Both bounds go as midnight timestamps: a period from 01/03 to 31/03 sends 01/03 00:00 and
    // 31/03 00:00.
    ds.setParam(QStringLiteral("DataInicio"), QDateTime(d.inicio, QTime(0, 0)));
    ds.setParam(QStringLiteral("DataFim"), QDateTime(d.fim, QTime(0, 0)));
    abreSobEspera(ds, u8("Aguarde! Pesquisando Contas Liquidadas"));
    // An empty result ends here, after telling the user, so the pages are never laid out without
    // rows and the server date is not asked for.
    if (ds.isEmpty()) {
        ui::showMessage(u8("Não há Movimento para os Dados Informado!"));
        return std::nullopt;
    }
    const auto campo = [&](int i, const char *nome) { return ds.valueAt(i, ds.fieldByName(QLatin1String(nome))); };
    // Rows keep the order of the statement; nothing is sorted or summed at this point.
    for (int i = 0; i < ds.recordCount(); ++i) {
        LinhaCentroCustoConta l;
        l.filialRateio = campo(i, "FilialRateio").toString();
        l.centroDeCusto = campo(i, "CentroDeCusto").toString();
        l.descricaoCentro = campo(i, "DescricaoCentro").toString();
        l.conta = campo(i, "Conta").toString();
        l.descricaoConta = campo(i, "DescricaoConta").toString();
        // a Diversos that is no registered CNPJ is shown as written
        const QVariant nome = campo(i, "NomeFornecedor");
        l.fornecedor = nome.isNull() || nome.toString().trimmed().isEmpty() ? campo(i, "Fornecedor").toString() : nome.toString();
        l.liquidacao = campo(i, "DataDaLiquidacao").toDateTime().date();
        l.valor = campo(i, "ValorRateio").toDouble();
        d.linhas << l;
    }
    d.razaoSocial = shell::Config().RazaoSocial;
    // The issue date comes from the server, so a wrong clock on the workstation does not reach the
    // printout.
    d.emissao = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    return RelatorioCentroCustoConta(d);
}


} // namespace cv::finance::relatorios

/*
 * Summarises the occurrences of a period for one branch or for all of them. modo() reduces the
 * type and grouping widgets to a single ModoDoResumo, and Imprimir carries that value through the
 * main query, the extra totals, the job configuration and the layout, so these steps agree with
 * each other. Grouped modes need two more counts, which are fetched before printing starts.
 * Registration covers this screen and three other occurrence screens.
 */
#include "delivery/reports/ResumoDeOcorrencia.h"

#include "delivery/reports/OcorrenciasPendentes.h"
#include "delivery/reports/RelOcorrencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>

namespace cv::delivery {

TForm_ResumoDeOcorrencia::TForm_ResumoDeOcorrencia(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                   QWidget *parent)
    : TelaDeResumo("Form_ResumoDeOcorrencia", QString::fromUtf8("Resumo de Ocorrências"), licenca, operacional, parent)
{
    ComboBox_Filial = campo(QStringLiteral("Filial"), combo("ComboBox_Filial"));
    DateTimePicker_Inicial = campo(QString::fromUtf8("Período"), campoDeData("DateTimePicker_Inicial"));
    DateTimePicker_Final = campo(QString(), campoDeData("DateTimePicker_Final"));
    // Moves the start of the period thirty days back from today: opened on 31 March, it shows 1
    // March.
    DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-30));
    ComboBox_Tipo = campo(QString::fromUtf8("Ocorrência com "), combo("ComboBox_Tipo"));
    ComboBox_Tipo->addItems({QStringLiteral("Entregas"), QStringLiteral("Coletas")});
    CheckBox_AgruparFiliais = marca("CheckBox_AgruparFiliais", QStringLiteral("Agrupar Filiais"), false);
    linha(QString(), CheckBox_AgruparFiliais);
    adicionaConfigurar();
    // "TODAS" has to stay the first entry, because the visibility slot, modo() and Imprimir each
    // recognise all branches by index 0.
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    ComboBox_Filial->addItems(filiais(QStringLiteral("-")));
    ComboBox_Filial->setCurrentIndex(0);
    // "Agrupar Filiais" only means something over every branch; it keeps its state while hidden
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this](int i) { CheckBox_AgruparFiliais->setVisible(i == 0); });
    resize(560, 260);
}

// The tick counts only while "TODAS" is selected. Since hiding the box does not clear it, ticking
// it and then choosing a branch would otherwise still give a grouped mode. Index 1 of the type is
// "Coletas".
resumos::ModoDoResumo TForm_ResumoDeOcorrencia::modo() const
{
    return resumos::modoDoResumo(ComboBox_Tipo->currentIndex() == 1,
                                 ComboBox_Filial->currentIndex() == 0 && CheckBox_AgruparFiliais->isChecked());
}

void TForm_ResumoDeOcorrencia::Imprimir()
{
    const resumos::ModoDoResumo m = modo();
    const resumos::Periodo p{DateTimePicker_Inicial->date(), DateTimePicker_Final->date()};
    const bool todas = ComboBox_Filial->currentIndex() == 0;
    const QString espera = QString::fromUtf8("Aguarde! Pesquisando Ocorrências no Período");
    data::ClientDataSet ds;
    // All branches are requested with a null string; otherwise the first two characters of the
    // entry are the branch code, so an entry starting "01-" sends "01".
    if (!abre(ds, m_operacional, resumos::resumoDeOcorrencias(m, todas ? QString() : ComboBox_Filial->currentText().left(2), p.inicio, p.fim),
              espera, QString::fromUtf8("Não Exite Ocorrências para o Período Informado"))) {
        ComboBox_Filial->setFocus();
        return;
    }
    resumos::TotaisAgrupados t;
    // Outside the grouped modes t reaches the layout as it was default-constructed.
    if (resumos::agrupado(m)) {
        // Reads a count from the first column of the first row; an answer without rows becomes
        // 0.0.
        const auto primeiro = [this](const resumos::Selecao &s) {
            const data::DataPacket c = consulta(m_operacional, s);
            return c.rows.isEmpty() ? 0.0 : c.rows.first().value(0).toDouble();
        };
        // Neither count takes a branch, which fits because a grouped mode is reached only with
        // "TODAS". Both use the period and the bill or pickup side of the main query.
        t.documentos = primeiro(resumos::documentosEmitidos(resumos::deColetas(m), p.inicio, p.fim));
        t.ocorrencias = primeiro(resumos::ocorrenciasContadas(resumos::deColetas(m), p.inicio, p.fim));
    }
    const data::DataPacket linhas = ds.data();
    // The lambda holds m, linhas, t, p and todas by reference, so it must run before Imprimir
    // returns.
    imprimeTexto(comImpressora(resumos::configuracaoDoResumoDeOcorrencias(m, p)), [&](print::TextJob &job) {
        resumos::imprimeResumoDeOcorrencias(job, m, linhas, t, shell::Config().RazaoSocial, !todas, p,
                                            [this](int n) { ProgressBar_Progresso->setValue(n); });
    });
}

void registraTelasDeOcorrenciasDoPeriodo()
{
    ui::registerScreen(QStringLiteral("TForm_RelOcorrencia"), [] { return new TForm_RelOcorrencia; });
    ui::registerScreen(QStringLiteral("TForm_OcoSemSolucao"), [] { return new TForm_OcoSemSolucao; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioOcorrenciaPorCliente"), [] { return new TForm_RelatorioOcorrenciaPorCliente; });
    ui::registerScreen(QStringLiteral("TForm_ResumoDeOcorrencia"), [] { return new TForm_ResumoDeOcorrencia; });
}

} // namespace cv::delivery

#pragma once
// TForm_DemoGrafigoFluxo, "Demonstrativo Gráfico de Fluxo de Caixa Anual": the cash book's money in
// ("Receita", blue), out ("Despesa", red) and the difference ("Resultado", green) month by month
// over one year as three lines, drawn again when the screen opens and whenever another year is
// chosen. The twelve months come from one read of DataSetProvider_Geral on the financial server and
// feed the series directly: no table is written, so two workstations drawing at once each see their
// own year. Balance rows are left out as in the yearly report. Menu right Form_DemoGrafigoFluxo.

#include "platform/data/DataPacket.h"
#include "platform/office/Chart.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QVBoxLayout;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::relatorios {

struct FigurasDoFluxo {
    std::array<double, 12> receita{}, despesa{}, resultado{};
};
// The months of the read (Mes, Receita, Despesa); a month without rows counts as zero.
FigurasDoFluxo figurasDoFluxo(const data::DataPacket &meses);
// The chart of the year: title, month labels and the three line series.
office::ChartSpec graficoDoFluxo(const QString &ano, const FigurasDoFluxo &f, bool tresD);
// The year's figures read from the financial server.
FigurasDoFluxo leFigurasDoFluxo(cv::remote::ConnectionBroker *financeiro, const QString &ano);

class TForm_DemoGrafigoFluxo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DemoGrafigoFluxo(cv::remote::ConnectionBroker *financeiro = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Ano = nullptr;
    QCheckBox *CheckBox_3D = nullptr;
    QPushButton *Button_Imprimir = nullptr, *Button_Ajuda = nullptr, *Button_Fechar = nullptr;
    QWidget *Chart = nullptr;

    void GeraGrafico();
    // The chart on a landscape page, in the report preview (print or save as PDF from it).
    void Imprimir();
    const office::ChartSpec &Grafico() const { return m_grafico; }
    const FigurasDoFluxo &Figuras() const { return m_figuras; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void desenha();
    cv::remote::ConnectionBroker *m_financeiro;
    QVBoxLayout *m_lay = nullptr;
    FigurasDoFluxo m_figuras;
    office::ChartSpec m_grafico;
};

} // namespace cv::finance::relatorios

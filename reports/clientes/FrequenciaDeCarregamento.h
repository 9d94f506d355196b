#pragma once
// "Relatório de Frequencia de Carregamento de Clientes": the clients that paid the freight of the
// period's bills, with their registration data, seller, one kind of contact and their freight as
// payer in the period, on 156 columns at 17 cpi. The screen takes no keys of its own.

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <functional>

class QCheckBox;
class QComboBox;
class QProgressBar;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

struct EscolhasDaFrequencia {
    QDateTime inicio, fim;
    QString contato, ordem, vendedor;   // vendedor: the seller item, empty without the filter
    bool marcaCnpjErrado = false;
};

print::TextSettings folhaDaFrequencia();
void imprimeFrequenciaDeCarregamento(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial,
                                     const EscolhasDaFrequencia &e, const std::function<QDate()> &dataDoServidor,
                                     const std::function<void()> &passo = {});

class TForm_RelatorioClientesAciduo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioClientesAciduo(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioClientesAciduo() override;

    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QComboBox *ComboBox_Filial, *ComboBox_Contato, *ComboBox_Vendedor, *ComboBox_Ordem;
    QCheckBox *CheckBox_Vendedor, *CheckBox_CnpjErrado;
    QProgressBar *ProgressBar1;

    void Imprimir() override;
    FonteDoRelatorio &fonte() { return *m_fonte; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
};

} // namespace cv::reports

#pragma once
// "Relatorio de Conhecimento Emitidos para Filial": the bills of an origin branch for a destination
// branch in a period, by emission day with subtotals or in one of three flat orders, with the
// grand total and the freight split into CIF and the rest; 133 columns at 17 cpi.

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

struct EscolhasPorFilial {
    QString origem, destino;   // the trimmed items
    QDate inicio, fim;
    int tipo = 0;              // TiposDosEmitidosPorFilial
    bool sintetico = false;
};

print::TextSettings folhaDosEmitidosPorFilial();
// A cancelled bill counts nothing but its cubed weight: zeroed in the fetched rows only.
void zeraCancelados(data::DataPacket &linhas);
void imprimeEmitidosPorFilial(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial,
                              const EscolhasPorFilial &e, const std::function<QDateTime()> &dataHora,
                              const std::function<void()> &passo = {});

class TForm_RelatorioConhecimentosEmitidosFilial : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioConhecimentosEmitidosFilial(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioConhecimentosEmitidosFilial() override;

    QComboBox *ComboBox_Origem, *ComboBox_Filial, *ComboBox_Tipo;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QLineEdit *Edit_Serie;
    QCheckBox *CheckBox_Sintetico;
    QProgressBar *ProgressBar1;

    void Imprimir() override;
    FonteDoRelatorio &fonte() { return *m_fonte; }

private:
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
};

} // namespace cv::reports

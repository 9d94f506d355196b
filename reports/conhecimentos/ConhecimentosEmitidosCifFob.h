#pragma once
// "Relatorio de Conhecimento Emitidos - CIF/FOB": the period's bills by origin, destination and
// freight payment day by day on 133 columns, or ("Resumido") the manifested bills per origin and
// destination with their vehicles, last manifest, CIF and FOB freight, on 80 columns.

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "reports/conhecimentos/ConhecimentosEmitidos.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

struct EscolhasCifFob {
    QString origem, destino, frete, serie;   // the trimmed items; serie "TODAS" for every series
    QDate inicio, fim;
    bool sintetico = false;
};

print::TextSettings folhaDosEmitidosCifFob();
print::TextSettings folhaDoResumoCifFob();
void imprimeEmitidosCifFob(print::TextJob &job, const data::DataPacket &linhas, const CabecalhoDaFilial &cab, const EscolhasCifFob &e,
                           const QDateTime &dataHora, const std::function<void()> &passo = {});
// `empresa`: the company's name and the branch's Sigla for the head.
void imprimeResumoCifFob(print::TextJob &job, const data::DataPacket &linhas, const QString &empresa, const EscolhasCifFob &e,
                         const QDateTime &dataHora);

class TForm_RelatorioConhecimentosEmitidosCifFob : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioConhecimentosEmitidosCifFob(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioConhecimentosEmitidosCifFob() override;

    QComboBox *ComboBox_FilialOrigem, *ComboBox_FilialDestino, *ComboBox_CifFob;
    QLabel *Label_Frete;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QLineEdit *Edit_Serie;
    QCheckBox *CheckBox_Sintetico, *CheckBox_Resumido;
    QProgressBar *ProgressBar1;

    void Imprimir() override;
    FonteDoRelatorio &fonte() { return *m_fonte; }
    FonteDoRelatorio &resumo() { return *m_resumo; }

private:
    void detalhado(const EscolhasCifFob &e);
    void resumido(const EscolhasCifFob &e);

    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte, m_resumo;
};

} // namespace cv::reports

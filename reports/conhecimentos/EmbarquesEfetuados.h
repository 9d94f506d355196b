#pragma once
// "Relatório de Embarques Efetuados": what was loaded for a destination branch, every shipper
// invoice of every manifested bill of the period's trips, on 130 columns; and "Relatorio por
// filial conforme pagamento do frete": the period's freight shared among the branches that serve
// the payers' cities, on 97 columns. Neither screen takes keys of its own but the frame's
// (the shipments screen none at all).

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <functional>

class QComboBox;
class QProgressBar;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

print::TextSettings folhaDosEmbarques();
void imprimeEmbarquesEfetuados(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial, const QString &filial,
                               const QDate &inicio, const QDate &fim, const std::function<QDateTime()> &dataHora,
                               const std::function<void()> &passo = {});

class TForm_RelatoriodeEmbarquesEfetuados : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatoriodeEmbarquesEfetuados(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatoriodeEmbarquesEfetuados() override;

    QComboBox *ComboBox_Filial;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QProgressBar *ProgressBar1;

    void Imprimir() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
};

print::TextSettings folhaDoFretePorFilial();
void imprimeFretePorFilial(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial, const QDate &inicio,
                           const QDate &fim, const std::function<QDateTime()> &dataHora, const std::function<void()> &passo = {});

class TForm_RelatorioFreteFilial : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioFreteFilial(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioFreteFilial() override;

    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QProgressBar *ProgressBar1;

    void Imprimir() override;

private:
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
};

} // namespace cv::reports

#pragma once
// "Relação de Notas para Faturamento": the shippers' invoices each grouped bill of the session's
// branch covers, with the freight of each former bill, at 20 cpi on 245 columns (230 without the
// control column of "Rel. Somente para Conferência"); every grouped bill on a page of its own.
// Reads DataSetProvider_Geral of the operational identity; the menu right Form_NotasParaFaturamento.

#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing::relacao {

print::TextSettings folhaDasNotas(bool conferencia);
// `notasDoGrupo` answers the invoices registered on a grouped bill (FilialLancamento, Controle);
// `passo` runs after each row.
void imprimeNotas(print::TextJob &job, const data::DataPacket &linhas, bool conferencia, const QString &razaoSocial,
                  const QDate &impressoEm, const std::function<int(const QString &, const QString &)> &notasDoGrupo,
                  const std::function<void()> &passo = {});

class TForm_NotasParaFaturamento : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_NotasParaFaturamento(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                        QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Relatoio, *ClientDataSet_Geral;
    QComboBox *ComboBox_PesquisarPor, *ComboBox_Serie;
    QCheckBox *CheckBox_Conferencia;
    QWidget *Panel_Periodo, *Panel_Conhecimento, *Panel_Cliente;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final, *DateEdit_ClientePeriodoInicio, *DateEdit_ClientePeriodoFim;
    QLineEdit *Edit_CtrcInicio, *Edit_CtrcFim;
    ui::MaskEdit *MaskEdit_Cnpj;
    QProgressBar *ProgressBar1;

    void MostraPainel();
    void Imprimir() override;

private:
    bool completaNumero(QLineEdit *e);
    remote::ConnectionBroker *m_operacional, *m_licenca;
};

} // namespace cv::billing::relacao

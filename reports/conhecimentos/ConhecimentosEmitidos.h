#pragma once
// The authorised bills of a branch day by day ("Relatorio de Conhecimentos Emitidos"): a period of
// emission dates or a range of numbers, the checked series, each day with its subtotal (or one
// line a day, "Sintético"), and the grand total, on 133 columns at 17 cpi.

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QStackedWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

struct EscolhasDosEmitidos {
    bool porFaixa = false;        // "Faixa de Conheimento"
    QDate inicio, fim;
    QString ctrc1, ctrc2;
    bool sintetico = false;
};

// The heading's branch: its company name, address lines and CNPJ with the registration.
struct CabecalhoDaFilial {
    QString razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, cnpj, inscricao;
};
CabecalhoDaFilial cabecalhoDaFilial(const data::DataPacket &linha);
// Lines 3 to 6 of the page head: the name, the address and the CNPJ with the registration.
void cabecalhoDaFilial(print::TextJob &job, const CabecalhoDaFilial &cab);

print::TextSettings folhaDosEmitidos();
// Lays the pages of `linhas` (the statement's rows, by emission and number) into `job`.
void imprimeConhecimentosEmitidos(print::TextJob &job, const data::DataPacket &linhas, const CabecalhoDaFilial &cab,
                                  const EscolhasDosEmitidos &e, const std::function<QDateTime()> &dataHora,
                                  const std::function<void()> &passo = {});

class TForm_RelatorioConhecimentosEmitidos : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioConhecimentosEmitidos(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioConhecimentosEmitidos() override;

    QComboBox *ComboBox_Filial, *ComboBox_Filtro;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QLineEdit *Edit_CTRC1, *Edit_CTRC2;
    QListWidget *CheckListBox_Serie;
    QCheckBox *CheckBox_Sintetico;
    QProgressBar *ProgressBar1;

    void Imprimir() override;
    void ComboBox_FiltroChange();
    // Zero-pads a number field to 8 digits when it is left; false (said) for a text that is not one.
    bool numeroDeixado(QLineEdit *campo);
    FonteDoRelatorio &fonte() { return *m_fonte; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    QStackedWidget *m_faixa;
    bool m_devolvendoOFoco = false;
};

} // namespace cv::reports

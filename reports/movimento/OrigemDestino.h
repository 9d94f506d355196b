#pragma once
// What one dispatching branch carried by payer of the freight, with each payer's bills, volumes,
// weight, invoice value and freight and their shares of the total, on 136 columns at 17 cpi:
// from the origin to one destination or all, one line per destination and payer
// (`TForm_RelatorioMovimentoOrigemDestino`); leaving or arriving at the branch, one line per
// payer (`…02`); and by registration date with the sender's city (`…Zemba`).

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QProgressBar;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

enum class ModeloDaOrigem { PorDestino, OrigemEDestino, Zemba };

// A line: a payer (of one destination in the first report) with its sums and shares (percent).
struct LinhaDaOrigem {
    QString filialOrigem, filialDestino, cnpj, razaoSocial, cidadeRemetente;
    double despacho = 0, volumes = 0, peso = 0, valor = 0, frete = 0;
    double pDespacho = 0, pVolumes = 0, pPeso = 0, pValor = 0, pFrete = 0;
};
struct TotalDaOrigem {
    double despacho = 0, volumes = 0, peso = 0, valor = 0, frete = 0;
};

// The first report's lines from its grouped rows and the origin's totals; a share whose division
// fails is 100. In the order of `ordem` ("CLIENTE", "FRETE", ...), ascending, after the branches.
QList<LinhaDaOrigem> linhasPorDestino(const data::DataPacket &linhas, const data::DataPacket &totais, const QString &ordem,
                                      TotalDaOrigem *total);
// The other two: one line per payer over the bills; the shares of bills and volumes whole, every
// share empty (zero) when its total is. "CLIENTE" ascending by name, the others descending.
QList<LinhaDaOrigem> linhasPorPagador(const data::DataPacket &conhecimentos, const QString &ordem, TotalDaOrigem *total);

struct CabecalhoDaOrigem {
    QString filial, destino;   // the items as their lists show them; no destination in the second report
    QDate inicio, fim;
};

print::TextSettings folhaDaOrigem(ModeloDaOrigem modelo);
void imprimeOrigemDestino(print::TextJob &job, ModeloDaOrigem modelo, const QList<LinhaDaOrigem> &linhas, const TotalDaOrigem &total,
                          const CabecalhoDaOrigem &cab, bool zemba, const std::function<QString()> &dataHora,
                          const std::function<void()> &passo = {});

class TelaDaOrigem : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    ~TelaDaOrigem() override;

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_FilialDestino = nullptr, *ComboBox_Ordem = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QProgressBar *ProgressBar = nullptr;

    void Imprimir() override;
    FonteDoRelatorio &fonte() { return *m_fonte; }

protected:
    TelaDaOrigem(ModeloDaOrigem modelo, const QString &form, const QString &legenda, remote::ConnectionBroker *licenca, QWidget *parent);

private:
    ModeloDaOrigem m_modelo;
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    int m_preparacoesDosTotais = -1;
    data::DataPacket m_totais;
};

class TForm_RelatorioMovimentoOrigemDestino : public TelaDaOrigem {
    Q_OBJECT
public:
    explicit TForm_RelatorioMovimentoOrigemDestino(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

class TForm_RelatorioMovimentoOrigemDestino02 : public TelaDaOrigem {
    Q_OBJECT
public:
    explicit TForm_RelatorioMovimentoOrigemDestino02(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

class TForm_RelatorioMovimentoOrigemDestinoZemba : public TelaDaOrigem {
    Q_OBJECT
public:
    explicit TForm_RelatorioMovimentoOrigemDestinoZemba(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::reports

#pragma once
// The freight composition reports: the freight of a branch's bills broken down into its
// components with totals, one line per bill (TForm_RelatorioComposicaoFrete, by period or range
// of numbers) or per service taker and series (TForm_RelatorioComposicaoFreteAgrupado, by
// period). The layouts (TForm_ConhecimentoComposicao, TForm_ConhecimentoComposicaoAgrupado) take
// the selection's values as parameters and exist only while their preview is shown.

#include "platform/data/Provider.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QKeyEvent;

namespace cv::data { struct DataPacket; }
namespace cv::print { class Report; class PacketRowSource; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

struct EscolhasDaComposicao {
    QString filial;              // the first two characters count
    QStringList series;          // the checked series
    bool faixa = false;          // by range of numbers instead of the period
    QDate de, ate;
    QString ctrc1, ctrc2;        // already padded to 8
    bool agrupado = false;
};

struct ConsultaDaComposicao {
    QString sql;
    data::Params params;
};

// The plain or grouped statement; the series are bound parameters of the IN list. No series:
// no statement.
ConsultaDaComposicao consultaDaComposicao(const EscolhasDaComposicao &e);

// ('UNI', '2'): the series as the header prints them.
QString listaDeSeries(const QStringList &series);

struct CabecalhoDaComposicao {
    QString empresa, endereco, cidadeUf, filial, filtro, series;
    bool faixa = false;
    QDate de, ate;
    QString ctrc1, ctrc2;
    QDateTime impressoEm;
};

class TForm_ConhecimentoComposicao {
public:
    TForm_ConhecimentoComposicao(const data::DataPacket &linhas, const CabecalhoDaComposicao &cab, bool agrupado = false);
    ~TForm_ConhecimentoComposicao();
    print::Report &QuickRep_Relatorio() { return *m_rep; }

private:
    std::unique_ptr<print::PacketRowSource> m_fonte;
    std::unique_ptr<print::Report> m_rep;
};

class TForm_ConhecimentoComposicaoAgrupado : public TForm_ConhecimentoComposicao {
public:
    TForm_ConhecimentoComposicaoAgrupado(const data::DataPacket &linhas, const CabecalhoDaComposicao &cab)
        : TForm_ConhecimentoComposicao(linhas, cab, true) {}
};

class TForm_RelatorioComposicaoFrete : public QWidget {
    Q_OBJECT
public:
    // Null brokers: dmConexao's operational and general data brokers.
    explicit TForm_RelatorioComposicaoFrete(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                            QWidget *parent = nullptr, bool agrupado = false);

    QComboBox *ComboBox_Filial, *ComboBox_Filtro;
    QListWidget *CheckListBox_Serie;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QLineEdit *Edit_CTRC1, *Edit_CTRC2;
    QPushButton *BitBtn_Imprimir, *BitBtn_Fechar;

    EscolhasDaComposicao escolhas() const;
    // Previews the report, or writes its PDF to `pdf` when given. False when nothing printed.
    bool Imprimir(const QString &pdf = {});

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void trocaFiltro(int indice);
    void completaNumero(QLineEdit *campo);
    bool m_agrupado;
    remote::ConnectionBroker *m_operacional, *m_licenca;
};

class TForm_RelatorioComposicaoFreteAgrupado : public TForm_RelatorioComposicaoFrete {
    Q_OBJECT
public:
    explicit TForm_RelatorioComposicaoFreteAgrupado(remote::ConnectionBroker *operacional = nullptr,
                                                    remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr)
        : TForm_RelatorioComposicaoFrete(operacional, licenca, parent, true) {}
};

void registraTelasDeComposicaoDoFrete();

} // namespace cv::billoflading

#pragma once
// "Relatório de Manifestos para Seguro": the manifests of a period with their goods, the part under
// the shippers' own insurance, the insured base and the accident and theft premiums at the highest
// rates of the route's states; "Calcular" lowers the declared values by a percentage and
// "Estornar cálculo" brings them back, on the screen's rows only; the list prints on the text
// printer with a subtotal per origin branch. Nothing is written to the database or to a file.
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QStandardItemModel;
class QTableView;

namespace cv::print { class TextJob; }

namespace cv::exports::seguradoras {

struct ManifestoSeguro {
    QString filial, sigla, serie, manifesto, filialDestino, cidadeDestino, numeroDaViagem, placa;
    QDateTime emissao;
    double valorNota = 0, seguroProprio = 0, baseCalculo = 0, aliquotaAcidente = 0, aliquotaRoubo = 0;
    double valorNotaImprimir = 0, baseCalculoImprimir = 0;
    double seguroAcidente() const;
    double seguroRoubo() const;
};
// The reduction by `percentual` on every row with a series, again on what a former press left.
void calculaSeguro(QList<ManifestoSeguro> &linhas, double percentual);
void estornaSeguro(QList<ManifestoSeguro> &linhas);
struct TotaisDoSeguro {
    double valorNota = 0, seguroProprio = 0, baseCalculo = 0, acidente = 0, roubo = 0;
    void soma(const ManifestoSeguro &m);
};

struct CabecalhoDoSeguro {
    QDate data, inicio, fim;
};
// The report on an open job of 66 × 160: the header from line 1, the rows from line 7, a new page
// past line 60; `porFilial` closes each origin branch with its subtotal and starts the next on a
// new page; the grand totals last. `passo` after each row.
void imprimeRelatorioDeSeguro(print::TextJob &job, const CabecalhoDoSeguro &c, const QList<ManifestoSeguro> &linhas, bool porFilial,
                              const std::function<void()> &passo = {});

class TForm_RelatorioDeSeguro : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeSeguro(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});

    QComboBox *ComboBox_Origem, *ComboBox_Destino, *ComboBox_Serie;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QPushButton *Button_Pesquisar, *Button_Calcular, *Button_Estornar, *dxBarButton_Preview, *dxBarButton_Configurar;
    QDoubleSpinBox *RxCalcEdit_Percentual;
    QLabel *Label_TotalDocumentos, *Label_Totais;
    QTableView *DBGrid_Viagem;
    QProgressBar *ProgressBar;
    data::ClientDataSet *ClientDataSet_Viagem;

    const QList<ManifestoSeguro> &linhas() const { return m_linhas; }
    // A series typed in the grid's editable column.
    void defineSerie(int linha, const QString &serie);
    TotaisDoSeguro totais() const;

    void Button_PesquisarClick();
    void Button_CalcularClick();
    void Button_EstornarClick();
    void Imprimir() override { imprime(false); }
    void imprime(bool comPreview);

private:
    void mostra();
    void filtroMudou();
    remote::ConnectionBroker *m_licenca;
    QStandardItemModel *m_modelo;
    QList<ManifestoSeguro> m_linhas;
    bool m_mostrando = false;
};

void registraTelaDoRelatorioDeSeguro();

}  // namespace cv::exports::seguradoras

#pragma once
// TForm_BaixaCtrcVantorel, "Lançamento de Data de Entrega por Número de Conhecimento": records
// the delivery date of one bill found by its number (with an origin-branch filter), a shipper's
// invoice or its control number, with the EDI and installation rules; for a few installations
// also the altered emission date and the standard delivery occurrence. Calls
// AtualizaDataDeEntregaCnh and EmissaoAlterada of the operational server and posts occurrence rows
// through DataSetProvider_CnhOcoNova; opened from the menu row Form_BaixaCtrcVantorel.

#include "billoflading/CtrcPorNumero.h"

class QComboBox;
class QDateEdit;

namespace cv::billoflading {

ConfiguracaoPorNumero configuracaoDaBaixa();

class TForm_BaixaCtrcVantorel : public TForm_CtrcPorNumero {
    Q_OBJECT
public:
    explicit TForm_BaixaCtrcVantorel(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                     QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_CnhOcorrencia = nullptr;
    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateTimePicker_DataDeEntrega = nullptr;
    QWidget *Panel_AlteraEmissao = nullptr;
    QDateEdit *DateTimePicker_EmissaoAlterada = nullptr;

    void Baixar();

protected:
    void LiberaOperacao() override;
    QString filtroDeOrigem() const override;

private:
    bool recusaPendencias();
    bool recusaEdi();
    void lancaOcorrenciaDeEntrega(QDate data);
    void gravaEntregaNaTela(QDate data);
    void terminaBaixa();
};

} // namespace cv::billoflading

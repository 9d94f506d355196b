#pragma once
// "Averbação Eletrônica AT&M Alta Tecnologia e Métodos": the endorsement file of the trip manifests
// of a number range (441 characters each, their bills' goods as the value) or of the session
// branch's printed and cancelled bills of a period (438 characters each), carrying the screen's
// endorsement settings; after a bill file, the conference report of the same bills. A toolbar
// screen of the export frame without a branch list; it only reads.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

class QComboBox;
class QLabel;
class QWidget;

namespace cv::print { class TextJob; }

namespace cv::exports::seguradoras {

// The value each list writes: the item's first character (two for "Ramo").
struct ConfiguracaoAtm {
    QString urbano = QStringLiteral("N"), mercadoria = QStringLiteral("1"), ocd = QStringLiteral("N"), ic = QStringLiteral("N"),
            ri = QStringLiteral("N"), transporteProprio = QStringLiteral("S"), rcfdc = QStringLiteral("S"), ramo = QStringLiteral("21"),
            rastreado = QStringLiteral("N"), escolta = QStringLiteral("N"), meiosProprios = QStringLiteral("N"),
            transporte = QStringLiteral("1");
};
struct SessaoAtm {
    QString uf, sigla;
};
struct ManifestoAtm {
    QString serie, manifesto, ufDestino, placa, motorista, rg;
    QDate emissao;
    double valor = 0;   // the goods of its bills
};
struct ConhecimentoAtm {
    QString serie, conhecimento, servico, situacao, seguroProprioDoPagador;
    QString remetente, cidadeColeta, ufColeta, destinatario, cidadeDestinatario, ufDestinatario, cidadeRedespacho, ufRedespacho;
    QDate emissao;
    double frete = 0, peso = 0, pesoCubado = 0, valorDaNota = 0;
    int volumes = 0;
};

// "2" cancelled, "4" the payer's own insurance, "1" a freight above 1,00, "3" a courtesy.
QChar coberturaAtm(const ConhecimentoAtm &b);
QString textoDaCobertura(QChar codigo);
QString registroManifestoAtm(const ManifestoAtm &m, const ConfiguracaoAtm &c, const SessaoAtm &s);
QString registroConhecimentoAtm(const ConhecimentoAtm &b, const ConfiguracaoAtm &c, const SessaoAtm &s);

struct CabecalhoAtm {
    QString dataHora, arquivo, nome, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, cnpj, inscricao;
    QDate inicio, fim;
};
struct ServicoAtm {
    QString servico, descricao;
    double valor = 0;
};
// The conference report on an open job of 66 lines × 133 columns: 47 bills a page under the header,
// the totals, the counts by coverage and the goods by service.
void imprimeConferenciaAtm(print::TextJob &job, const CabecalhoAtm &c, const QList<ConhecimentoAtm> &bills, const QList<ServicoAtm> &servicos);

class TForm_AverbacaoATM : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_AverbacaoATM(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});

    QComboBox *ComboBox_UrbanoSuburbano, *ComboBox_TipodeMercadoria, *ComboBox_Ocd, *ComboBox_Ic, *ComboBox_Ri, *ComboBox_TransporteProprio,
        *ComboBox_Rcfdc, *ComboBox_Ramo, *ComboBox_Rastreado, *ComboBox_Escolta, *ComboBox_TransportesporMeiosProprios,
        *ComboBox_TipoDeTransporte, *ComboBox_TipodeDocumento;
    QWidget *Panel_Manifesto, *Panel_Ctrc;
    QLineEdit *Edit_ManifestoDe, *Edit_ManifestoAte;
    QPushButton *dxBarButton_Impressao;
    data::ClientDataSet *ClientDataSet_Manifesto, *ClientDataSet_Conhecimento;

    ConfiguracaoAtm configuracao() const;
    void gera() override;
    void dxBarButton_ImpressaoClick();
    // Leaving a range edit: eight digits, or the message with the focus kept; false then.
    bool saiDoManifesto(QLineEdit *e);

private:
    void trocaDocumento();
    void renomeiaAtm();
    QList<ConhecimentoAtm> m_conhecimentos;   // the last bill file's, for the report
    QDate m_inicio, m_fim;
    QLabel *m_rotuloDoPeriodo = nullptr;
    bool m_comConferencia = false;
};

void registraTelaDaAverbacaoAtm();

}  // namespace cv::exports::seguradoras

#pragma once
// The informed freight: TForm_NotaFiscalFrete ("Cálculo do frete") over the invoice entry and
// its twin TForm_NotaFiscalFreteCotacao for the quotation. The user types every component;
// the tax and the total follow at each change. Tax rates are read as the freight calculation
// reads them (LeitorDeTabelaDeFrete, the operational server by default).

#include "freight/Frete.h"

#include <QDialog>
#include <QMap>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace cv::shell { struct TConfig; }

namespace cv::freight {

class LeitorDeTabelaDeFrete;

// Items of RadioGroup_Icms, in their order.
enum class ModoDoIcms { MaisIcmsIss, FreteFinal, IcmsAntecipado, ComplementoIcms, InformarAliquota };

struct PercentuaisDoFrete {
    double peso = 0, valor = 0, gris = 0, ademe = 0;
};
// The shipment's figures the percentages apply to.
struct BaseDoFreteInformado {
    double peso = 0, pesoCubado = 0, totalDaNota = 0;
};

// Recalculates `f` in place: percentage amounts, the tax on the fifteen components at the
// working rate (ICMS when `icms`, else ISS), the total and the base. With `cotacao` and
// "Complemento  ICMS" the total and the base are the typed ICMS amount.
void recalculaFreteInformado(TFrete &f, bool icms, ModoDoIcms modo, bool cotacao, const PercentuaisDoFrete &pct,
                             const BaseDoFreteInformado &base, bool baseIgualTotal);

struct EntradaInformaFrete {
    QString UfDe, CidadeDe, UfAte, CidadeAte;
    QString Cfop;                         // 3 characters
    QString NotaFiscalServico;            // "SIM"/"NAO"
    QString CifFob, ClassificacaoDaOutraParte, UfRemetente, UfDestinatario;
    QString CnpjResponsavelPeloFrete;
    TFrete atual;                         // the bill's current components and rates
};

struct AliquotasInformadas {
    bool icms = true;
    double aliquotaIcms = 0, aliquotaIss = 0;
    QString observacao;
};

// The tax and its rate for the dialog; nullopt when ICMS applies and the two states have no
// ICMS row. The quotation tests ICMS first (cities differ or no service invoices).
std::optional<AliquotasInformadas> aliquotasDoFreteInformado(const EntradaInformaFrete &e, bool cotacao,
                                                             LeitorDeTabelaDeFrete &leitor, const shell::TConfig &c);

class TForm_NotaFiscalFrete : public QDialog {
    Q_OBJECT
public:
    explicit TForm_NotaFiscalFrete(bool cotacao = false, QWidget *parent = nullptr);

    // Fills the edits from the bill's figures and the rates found; unticks "Isento de ICMS".
    void prepara(const TFrete &atual, const AliquotasInformadas &a, const BaseDoFreteInformado &base);
    void recalcula();
    TFrete resultado() const;             // the edits as a TFrete, after "OK"
    ModoDoIcms modo() const;
    void setModo(ModoDoIcms m);
    void vrk();                           // "VRK": no ICMS
    void isento(bool marcado);            // "Isento de ICMS"

    QLineEdit *edit(const QString &objectName) const;   // by the edit's component name
    QCheckBox *CheckBox_Isento;
    QButtonGroup *RadioGroup_Icms;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    double valor(const char *nome) const;
    void poe(const char *nome, double v);
    void trava();

    bool m_cotacao;
    bool m_icms = true;
    bool m_recalculando = false;
    double m_aliquotaIcms = 0;                        // the rate before "Complemento  ICMS"
    ModoDoIcms m_modoAnterior = ModoDoIcms::MaisIcmsIss;
    BaseDoFreteInformado m_base;
    QString m_observacao, m_tipo;
    QMap<QString, QLineEdit *> m_edits;
};

// The quotation's twin: the same dialog with the quotation's rules.
class TForm_NotaFiscalFreteCotacao : public TForm_NotaFiscalFrete {
    Q_OBJECT
public:
    explicit TForm_NotaFiscalFreteCotacao(QWidget *parent = nullptr) : TForm_NotaFiscalFrete(true, parent) {}
};

// Opens the dialog over the bill's figures; true after "OK" with the figures in `resultado`.
// False without opening when ICMS applies and the states have no ICMS row. `base` holds the
// bill's (or, for the quotation, the shipment's) weight, cubed weight and goods value.
bool InformaFrete(const EntradaInformaFrete &e, const BaseDoFreteInformado &base, TFrete &resultado,
                  LeitorDeTabelaDeFrete *leitor = nullptr);
bool InformaFreteCotacao(const EntradaInformaFrete &e, const BaseDoFreteInformado &base, TFrete &resultado,
                         LeitorDeTabelaDeFrete *leitor = nullptr);

} // namespace cv::freight

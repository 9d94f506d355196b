#pragma once
// The NF-e layout datasets: one in-memory part per group of the published layout, its parts
// and fields read from the layout dictionary, filled by field ids ("cUF_B02") and written on
// Salvar as the infNFe element of the chosen schema package, appended to LoteNFe.
//
// The parts are the schema-driven datasets of the CT-e and MDF-e (XsdClientDataSet and
// XsdField, NF-e variant); the NF-e names below are thin types over them.
//
// Values are written escaped once: a value that already carries the predefined entities (free
// text through accent removal) is decoded once first, so "A & B" and "A &amp; B" both reach the
// XML as "A &amp; B".
#include "fiscaldocs/cte_mdfe/XsdDataSets.h"
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace cv::fiscal::nfe {

using TXmlFieldNFe = cv::fiscal::XsdField;
using TfdNFeXMLField = cv::fiscal::XsdField;

// One part of the document.
class TXmlDataSetNFe : public cv::fiscal::XsdClientDataSet
{
public:
    explicit TXmlDataSetNFe(const QString &nome);
    QString TagXml;            // wraps a whole record when not empty
    QString CampoMestre;       // "masterfield"
    QString NomeParteMestre;   // "mastersource"
    QString CampoChave;        // "keyfield"
    TXmlDataSetNFe *FonteDados() { return this; }
    // The field's text; empty for an unknown field.
    QString texto(const QString &campo) const;
};

// The dataset engine: dictionary, parts, handles and the rendering of fields and records.
class TfdXMLDataSetNFe
{
public:
    TfdXMLDataSetNFe();
    virtual ~TfdXMLDataSetNFe();
    TfdXMLDataSetNFe(const TfdXMLDataSetNFe &) = delete;
    TfdXMLDataSetNFe &operator=(const TfdXMLDataSetNFe &) = delete;

    const std::vector<std::unique_ptr<TXmlDataSetNFe>> &ListDataSets() const { return m_partes; }
    QString XMLDicionario() const { return m_dicionario; }
    // Loads the dictionary when the name is not empty.
    virtual void SetXMLDicionario(const QString &arquivo);
    QString DiretorioLogErro;

    void SetMestreDetalhe(bool ligado);
    TXmlDataSetNFe *Parte(const QString &nome) const;
    TfdNFeXMLField *Campo(const QString &nome) const;
    void IncluirParte(const QString &nome);
    void SalvarParte(const QString &nome);
    bool ParteTemConteudo(const TXmlDataSetNFe *parte) const;
    int ProximoHandle(const TXmlDataSetNFe *parte, bool incrementar);

    // Rendering.
    QString ConverterCampo(const TfdNFeXMLField *campo) const;
    QString ConverterCampoDaParte(const TXmlDataSetNFe *parte, const QString &campo) const;
    QString ConverterCamposDaParte(const TXmlDataSetNFe *parte, const QStringList &campos) const;
    QString ConverterParte(const TXmlDataSetNFe *parte) const;
    QString ConverterTemplate(const QString &modelo) const;
    // Sets a field's text, cut to the field's size (the caller's setter).
    static void DefinirTexto(TfdNFeXMLField *campo, const QString &texto);

protected:
    virtual void CriarPartes();
    void LimparPartes();
    void ValidarRegistro(TXmlDataSetNFe *parte);
    void AntesDeIncluir(TXmlDataSetNFe *parte);
    void AposIncluir(TXmlDataSetNFe *parte);
    void FecharDetalhes(const TXmlDataSetNFe *mestre);
    TfdNFeXMLField *campoDaParte(const TXmlDataSetNFe *parte, const QString &campo) const;

private:
    void carregarDicionario();
    std::vector<std::unique_ptr<TXmlDataSetNFe>> m_partes;
    // Lower-case ids: of the document (the first part that has it) and of each part.
    QHash<QString, TfdNFeXMLField *> m_campos;
    QHash<QString, TXmlDataSetNFe *> m_porNome;
    QHash<const TXmlDataSetNFe *, QHash<QString, TfdNFeXMLField *>> m_camposDaParte;
    QHash<QString, int> m_contadores;
    QString m_dicionario;
    bool m_mestreDetalhe = false;
};

// The NF-e document.
class TfdNFeCustomDataSet : public TfdXMLDataSetNFe
{
public:
    TfdNFeCustomDataSet();
    QStringList LoteNFe;
    cv::data::DataSetState State = cv::data::DataSetState::Inactive;
    cv::data::DataSetState StateItem = cv::data::DataSetState::Inactive;
    TXmlDataSetNFe *letra(QChar c) const { return m_letras[c.toLatin1() - 'A']; }

    virtual void Incluir();
    void IncluirItem();
    void SalvarItem();
    void Salvar();
    // The whole infNFe text of the document.
    virtual QString ConverterAuto() = 0;

    const QList<TXmlDataSetNFe *> &ListaNFe() const { return m_listaNFe; }
    const QList<TXmlDataSetNFe *> &ListaItemNFe() const { return m_listaItem; }

protected:
    void CriarPartes() override;
    // An element around a text; `Envolver` gives nothing for an empty text.
    static QString Envolver(const QString &tag, const QString &texto);
    static QString Sempre(const QString &tag, const QString &texto);
    virtual QStringList AddDataSetsListaNFE() const = 0;
    virtual QStringList AddDataSetsListaItemNFe() const = 0;
    void checarDicionario() const;

private:
    TXmlDataSetNFe *m_letras[26] = {};
    QList<TXmlDataSetNFe *> m_listaNFe, m_listaItem;
};

// Layout 1.10 (packages pl_005a to pl_005f): the writing shared by every package and the group
// writers of the first layout. Later layouts replace the writers they change.
class TfdDS_pl005a : public TfdNFeCustomDataSet
{
public:
    QString ConverterAuto() override;

    virtual QString ConvPartA();
    virtual QString ConvPartB();
    virtual QString ConvPartC();
    virtual QString ConvPartE();
    virtual QString ConvPartD();
    virtual QString ConvPartF();
    virtual QString ConvPartG();
    virtual QString ConvPartItens();
    virtual QString ConvPartJ();
    virtual QString ConvPartK();
    virtual QString ConvPartL();
    virtual QString ConvPartL1();
    virtual QString ConvPartN();
    virtual QString ConvPartO();
    virtual QString ConvPartP();
    virtual QString ConvPartQ();
    virtual QString ConvPartR();
    virtual QString ConvPartS();
    virtual QString ConvPartT();
    virtual QString ConvPartU();
    virtual QString ConvPartV();
    virtual QString ConvPartI();
    virtual QString ConvPartW();
    virtual QString ConvPartX();
    virtual QString ConvPartY();
    virtual QString ConvPartZ();
    virtual QString ConvPartRef();
    virtual QString ConvICMSComb(TXmlDataSetNFe *combustivel);
    virtual QString ConvPartDI();
    virtual QString ConvPartAdi();
    virtual QString ConvCompra();
    virtual QString ConvExporta();
    virtual QString ConvProcRef();
    virtual QString ConvObsCont();
    virtual QString ConvObsFisco();
    // No group of authorised readers before layout 3.10.
    virtual QString ConvAutXML() { return {}; }

protected:
    QStringList AddDataSetsListaNFE() const override;
    QStringList AddDataSetsListaItemNFe() const override;

    // ide with the references after the fields `antes` (or after all of them).
    QString ide(const QStringList &antes, const QStringList &depois, bool referenciasNoFim);
    QString destinatario(const QStringList &antes, const QStringList &depois);
    // One det per record of "H": the product, the taxes, what follows them, the additional text.
    QString det(const std::function<QString()> &impostos, const std::function<QString()> &depois);

    // The access key into "Id_A03" and "cDV_B23", "cNF_B03" padded, and the infNFe start tag:
    // the old key (nine-digit code) or the new one (emission type, eight-digit code).
    QString chaveEInicio(const char *dataEmissao, bool chaveAntiga);
    QString registro(QChar parte, const QString &tag);
    QString todos(const QString &parte, const QString &tag);
    QString observacoes(const QString &parte, const QString &campo, const QString &texto, const QString &tag);
    // PIS or COFINS by the code's position in the list: 1-2 by rate, 3 by quantity, up to
    // `ultimoNT` not taxed, the rest other operations; an unknown code gives the empty group.
    QString pisCofins(QChar letra, const QString &grupo, const QStringList &codigos, int ultimoNT);
    // The total with its ICMSTot template and the ISSQNtot fields of the layout.
    QString total(const QString &icmsTot, const QStringList &issqn);
    // The volumes and the groups before them; `aposReboques` goes between the trailers and the volumes.
    QString transporte(const QString &aposReboques);
    // The IPI kind of a code: 1 taxed, 2 not taxed, 0 none (no IPI written).
    static int tipoDeIpi(const QString &cst);
};
class TfdDS_pl005b : public TfdDS_pl005a {};
class TfdDS_pl005c : public TfdDS_pl005b
{
public:
    QString ConvPartN() override;
    QString ConvICMSComb(TXmlDataSetNFe *combustivel) override;
};
class TfdDS_pl005d : public TfdDS_pl005c {};
class TfdDS_pl005f : public TfdDS_pl005d
{
public:
    QString ConvPartQ() override;
    QString ConvPartS() override;
};

// Layout 2.00 (packages pl_006e to pl_006v).
class TfdDS_pl006e : public TfdDS_pl005d
{
public:
    QString ConvPartA() override;
    QString ConvPartB() override;
    QString ConvPartC() override;
    QString ConvPartE() override;
    QString ConvPartItens() override;
    QString ConvPartL1() override;
    QString ConvPartN() override;
    QString ConvPartI() override;
    QString ConvPartO() override;
    QString ConvPartX() override;
    QString ConvPartZ() override;
    QString ConvPartRef() override;
    QString ConvCana();
    QString ConvPartM();

protected:
    QStringList AddDataSetsListaNFE() const override;
    struct GrupoIcms
    {
        const char *codigo;
        const char *elemento;
        QStringList campos;
    };
    // The ICMS of part "N": the CST group of the table (ICMSST for 41 with ST values, ICMSPart
    // for 10 and 90 with the ST state), replaced by the CSOSN group; nothing for unknown codes.
    QString icmsPorTabela(const std::vector<GrupoIcms> &cst);
    // The first kind that gives text: NF-e key, paper invoice, producer's invoice, CT-e key, coupon.
    QString referencias(const char *chave, const QStringList &nf, const QStringList &nfp, const char *cte,
                        const QStringList &ecf);
    QString itens(bool totalTributos, const std::function<QString()> &devolucao);
};
class TfdDS_pl006f : public TfdDS_pl006e {};
class TfdDS_pl006g : public TfdDS_pl006f
{
public:
    QString ConvPartQ() override;
    QString ConvPartS() override;
};
class TfdDS_pl006i : public TfdDS_pl006g {};
class TfdDS_pl006j : public TfdDS_pl006i {};
class TfdDS_pl006m : public TfdDS_pl006j {};
class TfdDS_pl006n : public TfdDS_pl006m {};
class TfdDS_pl006p : public TfdDS_pl006n {};
class TfdDS_pl006q : public TfdDS_pl006p {};
class TfdDS_pl006r : public TfdDS_pl006q
{
public:
    QString ConvPartItens() override;
    QString ConvPartW() override;
};
class TfdDS_pl006s : public TfdDS_pl006r
{
public:
    QString ConvPartI() override;
};
class TfdDS_pl006t : public TfdDS_pl006s {};
class TfdDS_pl006u : public TfdDS_pl006t {};
class TfdDS_pl006v : public TfdDS_pl006u {};

// Layout 3.10 (packages pl_008a to pl_008f).
class TfdDS_pl008a : public TfdDS_pl006s
{
public:
    QString ConvPartA() override;
    QString ConvPartB() override;
    QString ConvPartRef() override;
    QString ConvPartE() override;
    QString ConvAutXML() override;
    QString ConvPartItens() override;
    QString ConvPartI() override;
    QString ConvPartNVE();
    QString ConvDetExport();
    QString ConvPartL1() override;
    QString ConvPartL2();
    QString ConvPartN() override;
    QString ConvPartW() override;
    QString ConvExporta() override;
    virtual QString ConvPartUB();

protected:
    QStringList AddDataSetsListaNFE() const override;
    QStringList AddDataSetsListaItemNFe() const override;
};
class TfdDS_pl008b : public TfdDS_pl008a {};
class TfdDS_pl008c : public TfdDS_pl008b {};
class TfdDS_pl008d : public TfdDS_pl008c {};
class TfdDS_pl008e : public TfdDS_pl008d {};
class TfdDS_pl008f : public TfdDS_pl008e {};

// The document object of a schema package.
std::unique_ptr<TfdNFeCustomDataSet> CriarDocumentoNFe(TVersaoEsquema versao);

// The component the issuing screens place on their forms.
class TfdNFeDataSets
{
public:
    TfdNFeDataSets();
    QStringList &LoteNFe() { return m_doc->LoteNFe; }
    void SetLoteNFe(const QStringList &lote) { m_doc->LoteNFe = lote; }
    TVersaoEsquema VersaoEsquema() const { return m_versao; }
    void SetVersaoEsquema(TVersaoEsquema versao);
    QString XMLDicionario() const { return m_doc->XMLDicionario(); }
    void SetXMLDicionario(const QString &arquivo);
    cv::data::DataSetState State() const { return m_doc->State; }
    cv::data::DataSetState StateItem() const { return m_doc->StateItem; }
    const std::vector<std::unique_ptr<TXmlDataSetNFe>> &ListDataSets() const { return m_doc->ListDataSets(); }
    bool ValidaRegrasNegocio = false;
    bool ValidaRegrasNegocioMorvo = false;
    QString ExcecoesDeRegras;
    QString DiretorioLogErro() const { return m_log; }
    void SetDiretorioLogErro(const QString &pasta);
    // The rules controller: rule set 0 before the writer, 1 after it. Unset: no rules run.
    std::function<void(TfdNFeCustomDataSet &, int conjunto, const QString &excecoes)> Regras;

    void Incluir();
    TfdNFeXMLField *Campo(const QString &nome) const { return m_doc->Campo(nome); }
    void IncluirItem() { m_doc->IncluirItem(); }
    void SalvarItem() { m_doc->SalvarItem(); }
    void Salvar();
    TfdNFeCustomDataSet &documento() { return *m_doc; }

private:
    TVersaoEsquema m_versao = TVersaoEsquema::pl_006f;
    QString m_log;
    std::unique_ptr<TfdNFeCustomDataSet> m_doc;
};

// The templates folder of a manual version ("vm50a") under which the installation keeps its
// "Conversor/NFeDataSets.xml"; the dictionaries ship as resources under ":/nfe/Templates".
QString PastaDoDicionario(TVersaoManual versao);

}  // namespace cv::fiscal::nfe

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
    virtual QStringList AddDataSetsListaNFE() const = 0;
    virtual QStringList AddDataSetsListaItemNFe() const = 0;
    void checarDicionario() const;

private:
    TXmlDataSetNFe *m_letras[26] = {};
    QList<TXmlDataSetNFe *> m_listaNFe, m_listaItem;
};

// Layout 3.10 (packages pl_008a to pl_008f).
class TfdDS_pl008a : public TfdNFeCustomDataSet
{
public:
    QString ConverterAuto() override;

    QString ConvPartA();
    QString ConvPartB();
    QString ConvPartRef();
    QString ConvPartC();
    QString ConvPartD();
    QString ConvPartE();
    QString ConvPartF();
    QString ConvPartG();
    QString ConvAutXML();
    QString ConvPartItens();
    QString ConvPartI();
    QString ConvPartNVE();
    QString ConvPartDI();
    QString ConvPartAdi();
    QString ConvDetExport();
    QString ConvPartJ();
    QString ConvPartK();
    QString ConvPartL();
    QString ConvPartL1();
    QString ConvPartL2();
    QString ConvPartM();
    QString ConvPartN();
    QString ConvPartO();
    QString ConvPartP();
    QString ConvPartQ();
    QString ConvPartR();
    QString ConvPartS();
    QString ConvPartT();
    QString ConvPartU();
    QString ConvPartUB();
    QString ConvPartV();
    QString ConvPartW();
    QString ConvPartX();
    QString ConvPartY();
    QString ConvPartZ();
    QString ConvObsCont();
    QString ConvObsFisco();
    QString ConvProcRef();
    QString ConvExporta();
    QString ConvCompra();
    QString ConvCana();

protected:
    QStringList AddDataSetsListaNFE() const override;
    QStringList AddDataSetsListaItemNFe() const override;

private:
    QString registro(QChar parte, const QString &tag);
    QString todos(const QString &parte, const QString &tag);
    QString observacoes(const QString &parte, const QString &campo, const QString &texto, const QString &tag);
    QString pisCofins(QChar letra, const QString &grupo);
};
class TfdDS_pl008b : public TfdDS_pl008a {};
class TfdDS_pl008c : public TfdDS_pl008b {};
class TfdDS_pl008d : public TfdDS_pl008c {};
class TfdDS_pl008e : public TfdDS_pl008d {};
class TfdDS_pl008f : public TfdDS_pl008e {};

// The document object of a schema package; the packages of the layouts 1.10 and 2.00 are
// refused with EfdNFeVersaoEsquemaException until their writers exist.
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
    TVersaoEsquema m_versao = TVersaoEsquema::pl_005a;
    QString m_log;
    std::unique_ptr<TfdNFeCustomDataSet> m_doc;
};

// The templates folder of a manual version ("vm50a") under which the installation keeps its
// "Conversor/NFeDataSets.xml"; the dictionaries ship as resources under ":/nfe/Templates".
QString PastaDoDicionario(TVersaoManual versao);

}  // namespace cv::fiscal::nfe

#pragma once
// The XML document and XPath objects of the CT-e and MDF-e components, and the text
// routines for the XML they produce. One implementation: the MDF-e names are aliases.
//
// Loading never resolves external references (no entities, DTDs or network): the XML layer
// parses that way for every document, and these objects keep it. Objects are used on the
// thread that made them; nothing needs a per-thread start.
#include "platform/xml/XmlDocument.h"

#include <QString>

namespace cv::fiscal {

class TfdCustomXML
{
public:
    TfdCustomXML() = default;
    virtual ~TfdCustomXML() = default;

    // Raises cv::xml::XmlError "could not load xml <reason> [<source line>]"; a failed load
    // leaves an empty document.
    void LoadXml(const QString &text);
    // A document already made (parsed or copied) instead of a text.
    void LoadDocument(cv::xml::Document &&document);
    QString Xml() const;   // as the XML layer writes it; empty for an empty document
    const cv::xml::Document &document() const { return m_document; }
    // Prefix bindings for the XPath queries: xmlns:p="uri" separated by blanks.
    void SelectionNamespaces(const QString &declarations);
    void SelectionNamespaces(const cv::xml::Namespaces &bindings) { m_namespaces = bindings; }

protected:
    virtual void documentReplaced() {}
    cv::xml::Document m_document;
    cv::xml::Namespaces m_namespaces;
};

class TfdXPath : public TfdCustomXML
{
public:
    using Nodes = QList<cv::xml::Node>;

    // Evaluated from the document node; the result is kept as CurrentNode (null when
    // nothing matched). A bad expression raises cv::xml::XmlError.
    bool SelectSingleNode(const QString &xpath);
    // The same, for a plain child path taken from `from` instead of the document; false, with
    // nothing changed, when the path is not a plain child path (SelectSingleNode evaluates those).
    bool SelectSingleNodeFrom(const cv::xml::Node &from, const QString &relativePath, bool &found);
    // The result is kept as NodeList; true when it holds a node.
    bool SelectNodes(const QString &xpath);
    // SelectNodes of "//*[local-name()=\"name\"]", walked on the tree instead of asking
    // local-name() of every node.
    bool SelectElementsByLocalName(const QString &localName);

    cv::xml::Node CurrentNode() const { return m_currentNode; }
    void SetCurrentNode(const cv::xml::Node &node) { m_currentNode = node; }
    Nodes NodeList() const { return m_nodeList; }
    void SetNodeList(const Nodes &list) { m_nodeList = list; }
    // The root element (what follows a declaration or processing instruction); null for
    // an empty document.
    void RootNode(cv::xml::Node &node) const;

protected:
    // Nodes belong to the document: a new load drops the kept ones.
    void documentReplaced() override;

private:
    cv::xml::Node m_currentNode;
    Nodes m_nodeList;
};

using TfdMDFeCustomXML = TfdCustomXML;
using TfdMDFeXPath = TfdXPath;

// Never raises: false for a text that is not well-formed XML.
bool XmlBemFormado(const QString &xml);
// Every "<br>" (that case only) becomes a line feed.
void TrocarBr(QString &texto);
// Lines trimmed; a non-empty line not starting with "<" gets one blank in front; joined
// with CR LF after each line.
QString JuntarLinhasXml(const QString &texto);
// JuntarLinhasXml without line feeds, carriage returns or tabs: one line.
QString CompactarXml(const QString &texto);
// Compacted, a line feed between adjacent tags, "<br>" replaced, then written again by the
// document when well-formed (else returned in that line-broken form).
QString FormatarXml(const QString &texto);

}  // namespace cv::fiscal
